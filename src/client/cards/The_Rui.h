#pragma once
// Display card 锐 (card 47).

#include "client/Minor.h"

namespace client {

class The_Rui final : public MinorOf<47> {};

}  // namespace client
