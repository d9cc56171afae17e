#pragma once
// Display card 诅咒师 (card 16).

#include "client/Minor.h"

namespace client {

class III_ZuZhouShi final : public MinorOf<16> {};

}  // namespace client
