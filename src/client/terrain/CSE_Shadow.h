#pragma once
// Display terrain Shadow (terrain 35).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_Shadow final : public ClientSmallEnvOf<35> {};

}  // namespace client
