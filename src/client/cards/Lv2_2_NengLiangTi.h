#pragma once
// Display card 能量体 (card 62).

#include "client/Minor.h"

namespace client {

class Lv2_2_NengLiangTi final : public MinorOf<62> {};

}  // namespace client
