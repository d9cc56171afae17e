#pragma once
// Display card 湮灭之神 (card 40).

#include "client/Minor.h"

namespace client {

class V_YanMieZhiShen final : public MinorOf<40> {};

}  // namespace client
