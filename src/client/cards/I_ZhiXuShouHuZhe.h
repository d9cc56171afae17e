#pragma once
// Display card 秩序守护者 (card 32).

#include "client/Minor.h"

namespace client {

class I_ZhiXuShouHuZhe final : public MinorOf<32> {};

}  // namespace client
