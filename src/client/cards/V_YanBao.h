#pragma once
// Display card 炎爆 (card 30).

#include "client/Minor.h"

namespace client {

class V_YanBao final : public MinorOf<30> {};

}  // namespace client
