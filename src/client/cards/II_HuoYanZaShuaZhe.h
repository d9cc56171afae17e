#pragma once
// Display card 火焰杂耍者 (card 24).

#include "client/Minor.h"

namespace client {

class II_HuoYanZaShuaZhe final : public MinorOf<24> {};

}  // namespace client
