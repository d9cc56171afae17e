#pragma once
// Display terrain SandCity (terrain 26).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_SandCity final : public ClientSmallEnvOf<26> {};

}  // namespace client
