#pragma once
// Display terrain WetlandHouse (terrain 18).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_WetlandHouse final : public ClientSmallEnvOf<18> {};

}  // namespace client
