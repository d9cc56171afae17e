#pragma once
// Display card 死亡之神 (card 20).

#include "client/Minor.h"

namespace client {

class V_SiWangZhiShen final : public MinorOf<20> {};

}  // namespace client
