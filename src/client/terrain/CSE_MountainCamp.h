#pragma once
// Display terrain MountainCamp (terrain 14).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_MountainCamp final : public ClientSmallEnvOf<14> {};

}  // namespace client
