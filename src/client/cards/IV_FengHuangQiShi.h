#pragma once
// Display card 凤凰骑士 (card 28).

#include "client/Minor.h"

namespace client {

class IV_FengHuangQiShi final : public MinorOf<28> {};

}  // namespace client
