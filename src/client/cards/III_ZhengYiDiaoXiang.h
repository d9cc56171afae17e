#pragma once
// Display card 正义雕像 (card 6).

#include "client/Minor.h"

namespace client {

class III_ZhengYiDiaoXiang final : public MinorOf<6> {};

}  // namespace client
