#pragma once
// Display card 月 (card 50).

#include "client/Minor.h"

namespace client {

class The_Yue final : public MinorOf<50> {};

}  // namespace client
