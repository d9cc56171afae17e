#pragma once
// Display card 月光魔典 (card 57).

#include "client/Minor.h"

namespace client {

class The_Elin_YueGuangMoDian final : public MinorOf<57> {};

}  // namespace client
