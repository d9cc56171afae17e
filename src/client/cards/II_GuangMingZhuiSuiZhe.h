#pragma once
// Display card 光明追随者 (card 4).

#include "client/Minor.h"

namespace client {

class II_GuangMingZhuiSuiZhe final : public MinorOf<4> {};

}  // namespace client
