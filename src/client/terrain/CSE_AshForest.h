#pragma once
// Display terrain AshForest (terrain 7).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_AshForest final : public ClientSmallEnvOf<7> {};

}  // namespace client
