#pragma once
// Display terrain IcyTree (terrain 6).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_IcyTree final : public ClientSmallEnvOf<6> {};

}  // namespace client
