#pragma once
// Display card 黑暗主教 (card 55).

#include "client/Minor.h"

namespace client {

class V_HeiAnZhuJiao final : public MinorOf<55> {};

}  // namespace client
