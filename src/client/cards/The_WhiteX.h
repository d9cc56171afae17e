#pragma once
// Display card 白·影 (card 44).

#include "client/Minor.h"

namespace client {

class The_WhiteX final : public MinorOf<44> {};

}  // namespace client
