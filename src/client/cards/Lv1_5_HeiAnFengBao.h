#pragma once
// Display card 黑暗风暴 (card 49).

#include "client/Minor.h"

namespace client {

class Lv1_5_HeiAnFengBao final : public MinorOf<49> {};

}  // namespace client
