#pragma once
// Display card 秩序之神 (card 39).

#include "client/Minor.h"

namespace client {

class V_ZhiXuZhiShen final : public MinorOf<39> {};

}  // namespace client
