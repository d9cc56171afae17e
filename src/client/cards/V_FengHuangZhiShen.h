#pragma once
// Display card 凤凰之神 (card 29).

#include "client/Minor.h"

namespace client {

class V_FengHuangZhiShen final : public MinorOf<29> {};

}  // namespace client
