#pragma once
// Display card 禁锢灵魂 (card 11).

#include "client/Minor.h"

namespace client {

class I_JinGuLingHun final : public MinorOf<11> {};

}  // namespace client
