#pragma once
// Display card 老学究 (card 23).

#include "client/Minor.h"

namespace client {

class II_LaoXueJiu final : public MinorOf<23> {};

}  // namespace client
