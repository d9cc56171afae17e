#pragma once
// Display card 火花法杖 (card 22).

#include "client/Minor.h"

namespace client {

class I_HuoHuaFaZhang final : public MinorOf<22> {};

}  // namespace client
