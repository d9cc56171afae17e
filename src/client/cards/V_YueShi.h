#pragma once
// Display card 月蚀 (card 10).

#include "client/Minor.h"

namespace client {

class V_YueShi final : public MinorOf<10> {};

}  // namespace client
