#pragma once
// Display card 艾琳 (card 56).

#include "client/Minor.h"

namespace client {

class The_Elin final : public MinorOf<56> {};

}  // namespace client
