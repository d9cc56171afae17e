#pragma once
// Display card 星月信使 (card 8).

#include "client/Minor.h"

namespace client {

class IV_XingYueXinShi final : public MinorOf<8> {};

}  // namespace client
