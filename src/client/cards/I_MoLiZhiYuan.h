#pragma once
// Display card 魔力之源 (card 70).

#include "client/Minor.h"

namespace client {

class I_MoLiZhiYuan final : public MinorOf<70> {};

}  // namespace client
