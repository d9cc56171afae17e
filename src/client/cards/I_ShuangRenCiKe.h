#pragma once
// Display card 双刃刺客 (card 51).

#include "client/Minor.h"

namespace client {

class I_ShuangRenCiKe final : public MinorOf<51> {};

}  // namespace client
