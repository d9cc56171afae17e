#pragma once
// Display terrain BerryBrush (terrain 21).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_BerryBrush final : public ClientSmallEnvOf<21> {};

}  // namespace client
