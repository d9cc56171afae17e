#pragma once
// Display card 火焰核心 (card 63).

#include "client/Minor.h"

namespace client {

class Lv2_4_HuoYanHeXin final : public MinorOf<63> {};

}  // namespace client
