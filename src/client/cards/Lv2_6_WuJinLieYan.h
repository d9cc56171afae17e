#pragma once
// Display card 无尽烈焰 (card 67).

#include "client/Minor.h"

namespace client {

class Lv2_6_WuJinLieYan final : public MinorOf<67> {};

}  // namespace client
