#pragma once
// Display card 圣光魔典 (card 58).

#include "client/Minor.h"

namespace client {

class The_Elin_ShengGuangMoDian final : public MinorOf<58> {};

}  // namespace client
