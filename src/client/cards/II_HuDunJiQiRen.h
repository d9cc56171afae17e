#pragma once
// Display card 护盾机器人 (card 34).

#include "client/Minor.h"

namespace client {

class II_HuDunJiQiRen final : public MinorOf<34> {};

}  // namespace client
