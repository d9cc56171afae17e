#pragma once
// Display card 光明指挥官 (card 7).

#include "client/Minor.h"

namespace client {

class IV_GuangMingZhiHuiGuan final : public MinorOf<7> {};

}  // namespace client
