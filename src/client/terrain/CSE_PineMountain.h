#pragma once
// Display terrain PineMountain (terrain 12).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_PineMountain final : public ClientSmallEnvOf<12> {};

}  // namespace client
