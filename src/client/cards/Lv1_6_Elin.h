#pragma once
// Display card 艾琳-永恒之光 (card 59).

#include "client/Minor.h"

namespace client {

class Lv1_6_Elin final : public MinorOf<59> {};

}  // namespace client
