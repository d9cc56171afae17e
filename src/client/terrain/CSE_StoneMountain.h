#pragma once
// Display terrain StoneMountain (terrain 10).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_StoneMountain final : public ClientSmallEnvOf<10> {};

}  // namespace client
