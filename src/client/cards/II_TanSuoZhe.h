#pragma once
// Display card 探索者 (card 33).

#include "client/Minor.h"

namespace client {

class II_TanSuoZhe final : public MinorOf<33> {};

}  // namespace client
