#pragma once
// Display terrain SoulLand (terrain 0).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_SoulLand final : public ClientSmallEnvOf<0> {};

}  // namespace client
