#pragma once
// Display card 裁决者 (card 38).

#include "client/Minor.h"

namespace client {

class IV_CaiJueZhe final : public MinorOf<38> {};

}  // namespace client
