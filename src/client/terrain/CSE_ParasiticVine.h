#pragma once
// Display terrain ParasiticVine (terrain 5).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_ParasiticVine final : public ClientSmallEnvOf<5> {};

}  // namespace client
