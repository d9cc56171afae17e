#pragma once
// Display terrain LightMountain (terrain 11).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_LightMountain final : public ClientSmallEnvOf<11> {};

}  // namespace client
