#pragma once
// Display terrain MountainCity (terrain 32).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_MountainCity final : public ClientSmallEnvOf<32> {};

}  // namespace client
