#pragma once
// Display terrain GreenLake (terrain 20).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_GreenLake final : public ClientSmallEnvOf<20> {};

}  // namespace client
