#pragma once
// Display card 光明牧师 (card 72).

#include "client/Minor.h"

namespace client {

class IV_GuangMingMuShi final : public MinorOf<72> {};

}  // namespace client
