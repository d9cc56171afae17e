#pragma once
// Display card 暗影观察者 (card 53).

#include "client/Minor.h"

namespace client {

class III_AnYingGuanChaZhe final : public MinorOf<53> {};

}  // namespace client
