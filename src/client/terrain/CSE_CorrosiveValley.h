#pragma once
// Display terrain CorrosiveValley (terrain 13).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_CorrosiveValley final : public ClientSmallEnvOf<13> {};

}  // namespace client
