#pragma once
// Display terrain AppleForest (terrain 2).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_AppleForest final : public ClientSmallEnvOf<2> {};

}  // namespace client
