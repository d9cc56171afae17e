#pragma once
// Display card 灵魂束缚者 (card 17).

#include "client/Minor.h"

namespace client {

class IV_LingHunShuFuZhe final : public MinorOf<17> {};

}  // namespace client
