#pragma once
// Display card 火之精灵 (card 27).

#include "client/Minor.h"

namespace client {

class IV_HuoZhiJingLing final : public MinorOf<27> {};

}  // namespace client
