#pragma once
// Display terrain NormalForest (terrain 1).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_NormalForest final : public ClientSmallEnvOf<1> {};

}  // namespace client
