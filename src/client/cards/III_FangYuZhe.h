#pragma once
// Display card 防御者 (card 71).

#include "client/Minor.h"

namespace client {

class III_FangYuZhe final : public MinorOf<71> {};

}  // namespace client
