#pragma once
// Display card 大块头 (card 69).

#include "client/Minor.h"

namespace client {

class II_DaKuaiTou final : public MinorOf<69> {};

}  // namespace client
