#pragma once
// Display card 实习生 (card 21).

#include "client/Minor.h"

namespace client {

class I_ShiXiSheng final : public MinorOf<21> {};

}  // namespace client
