#pragma once
// Display terrain ShrubForest (terrain 3).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_ShrubForest final : public ClientSmallEnvOf<3> {};

}  // namespace client
