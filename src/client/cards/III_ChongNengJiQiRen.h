#pragma once
// Display card 充能机器人 (card 36).

#include "client/Minor.h"

namespace client {

class III_ChongNengJiQiRen final : public MinorOf<36> {};

}  // namespace client
