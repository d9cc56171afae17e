#pragma once
// Display card 凋零法师 (card 52).

#include "client/Minor.h"

namespace client {

class II_DiaoLingFaShi final : public MinorOf<52> {};

}  // namespace client
