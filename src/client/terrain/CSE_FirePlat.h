#pragma once
// Display terrain FirePlat (terrain 28).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_FirePlat final : public ClientSmallEnvOf<28> {};

}  // namespace client
