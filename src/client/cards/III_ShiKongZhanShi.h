#pragma once
// Display card 时空战士 (card 35).

#include "client/Minor.h"

namespace client {

class III_ShiKongZhanShi final : public MinorOf<35> {};

}  // namespace client
