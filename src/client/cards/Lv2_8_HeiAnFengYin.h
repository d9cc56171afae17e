#pragma once
// Display card 黑暗封印 (card 68).

#include "client/Minor.h"

namespace client {

class Lv2_8_HeiAnFengYin final : public MinorOf<68> {};

}  // namespace client
