#pragma once
// Display card 白 (card 41).

#include "client/Minor.h"

namespace client {

class The_White final : public MinorOf<41> {};

}  // namespace client
