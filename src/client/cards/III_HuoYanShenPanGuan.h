#pragma once
// Display card 火焰审判官 (card 26).

#include "client/Minor.h"

namespace client {

class III_HuoYanShenPanGuan final : public MinorOf<26> {};

}  // namespace client
