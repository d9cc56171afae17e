#pragma once
// Display terrain IcyMountain (terrain 9).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_IcyMountain final : public ClientSmallEnvOf<9> {};

}  // namespace client
