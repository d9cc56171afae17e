#pragma once
// Display terrain SlimeFarm (terrain 19).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_SlimeFarm final : public ClientSmallEnvOf<19> {};

}  // namespace client
