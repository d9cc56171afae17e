#pragma once
// Display terrain IcyPlat (terrain 33).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_IcyPlat final : public ClientSmallEnvOf<33> {};

}  // namespace client
