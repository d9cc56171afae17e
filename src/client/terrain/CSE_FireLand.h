#pragma once
// Display terrain FireLand (terrain 22).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_FireLand final : public ClientSmallEnvOf<22> {};

}  // namespace client
