#pragma once
// Display card 迅 (card 43).

#include "client/Minor.h"

namespace client {

class The_Xun final : public MinorOf<43> {};

}  // namespace client
