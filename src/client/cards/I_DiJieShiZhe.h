#pragma once
// Display card 缔结使者 (card 2).

#include "client/Minor.h"

namespace client {

class I_DiJieShiZhe final : public MinorOf<2> {};

}  // namespace client
