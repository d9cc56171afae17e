#pragma once
// Display card 暗影猎手 (card 54).

#include "client/Minor.h"

namespace client {

class IV_AnYingLieShou final : public MinorOf<54> {};

}  // namespace client
