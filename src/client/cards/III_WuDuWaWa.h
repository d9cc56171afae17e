#pragma once
// Display card 巫毒娃娃 (card 15).

#include "client/Minor.h"

namespace client {

class III_WuDuWaWa final : public MinorOf<15> {};

}  // namespace client
