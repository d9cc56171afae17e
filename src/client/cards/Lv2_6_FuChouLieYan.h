#pragma once
// Display card 复仇烈焰 (card 66).

#include "client/Minor.h"

namespace client {

class Lv2_6_FuChouLieYan final : public MinorOf<66> {};

}  // namespace client
