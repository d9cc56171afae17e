#pragma once
// Display card 芒 (card 46).

#include "client/Minor.h"

namespace client {

class The_Mang final : public MinorOf<46> {};

}  // namespace client
