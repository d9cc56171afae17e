#pragma once
// Display card 能量风暴 (card 61).

#include "client/Minor.h"

namespace client {

class Lv2_2_NengLiangFengBao final : public MinorOf<61> {};

}  // namespace client
