#pragma once
// Display terrain HighStoneTower (terrain 34).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_HighStoneTower final : public ClientSmallEnvOf<34> {};

}  // namespace client
