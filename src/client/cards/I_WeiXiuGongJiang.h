#pragma once
// Display card 维修工匠 (card 31).

#include "client/Minor.h"

namespace client {

class I_WeiXiuGongJiang final : public MinorOf<31> {};

}  // namespace client
