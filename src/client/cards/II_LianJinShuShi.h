#pragma once
// Display card 炼金术士 (card 13).

#include "client/Minor.h"

namespace client {

class II_LianJinShuShi final : public MinorOf<13> {};

}  // namespace client
