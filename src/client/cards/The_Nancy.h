#pragma once
// Display card 奈西 (card 45).

#include "client/Minor.h"

namespace client {

class The_Nancy final : public MinorOf<45> {};

}  // namespace client
