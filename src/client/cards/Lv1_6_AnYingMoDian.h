#pragma once
// Display card 暗影魔典 (card 60).

#include "client/Minor.h"

namespace client {

class Lv1_6_AnYingMoDian final : public MinorOf<60> {};

}  // namespace client
