#pragma once
// Display terrain FireTree (terrain 4).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_FireTree final : public ClientSmallEnvOf<4> {};

}  // namespace client
