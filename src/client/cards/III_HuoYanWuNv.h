#pragma once
// Display card 火焰巫女 (card 25).

#include "client/Minor.h"

namespace client {

class III_HuoYanWuNv final : public MinorOf<25> {};

}  // namespace client
