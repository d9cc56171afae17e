#pragma once
// Display card 耀 (card 42).

#include "client/Minor.h"

namespace client {

class The_Light final : public MinorOf<42> {};

}  // namespace client
