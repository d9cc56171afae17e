#pragma once
// Display card 灵魂收集者 (card 14).

#include "client/Minor.h"

namespace client {

class II_LingHunShouJiZhe final : public MinorOf<14> {};

}  // namespace client
