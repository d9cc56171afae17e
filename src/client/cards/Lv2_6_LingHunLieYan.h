#pragma once
// Display card 灵魂烈焰 (card 65).

#include "client/Minor.h"

namespace client {

class Lv2_6_LingHunLieYan final : public MinorOf<65> {};

}  // namespace client
