#pragma once
// Display card 睡觉的守卫 (card 64).

#include "client/Minor.h"

namespace client {

class Lv2_4_ShuiJiaoDeShouWei final : public MinorOf<64> {};

}  // namespace client
