#pragma once
// Display card 灵魂血甲的猫 (card 18).

#include "client/Minor.h"

namespace client {

class IV_LingHunXueJiaDeMao final : public MinorOf<18> {};

}  // namespace client
