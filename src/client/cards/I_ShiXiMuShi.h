#pragma once
// Display card 见习牧师 (card 1).

#include "client/Minor.h"

namespace client {

class I_ShiXiMuShi final : public MinorOf<1> {};

}  // namespace client
