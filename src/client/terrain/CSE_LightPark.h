#pragma once
// Display terrain LightPark (terrain 24).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_LightPark final : public ClientSmallEnvOf<24> {};

}  // namespace client
