#pragma once
// Display card 光明之神 (card 9).

#include "client/Minor.h"

namespace client {

class V_GuangMingZhiShen final : public MinorOf<9> {};

}  // namespace client
