#pragma once
// Display terrain SilentBlock (terrain 23).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_SilentBlock final : public ClientSmallEnvOf<23> {};

}  // namespace client
