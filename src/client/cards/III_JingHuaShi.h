#pragma once
// Display card 净化师 (card 5).

#include "client/Minor.h"

namespace client {

class III_JingHuaShi final : public MinorOf<5> {};

}  // namespace client
