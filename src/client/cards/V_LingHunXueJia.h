#pragma once
// Display card 灵魂血甲 (card 19).

#include "client/Minor.h"

namespace client {

class V_LingHunXueJia final : public MinorOf<19> {};

}  // namespace client
