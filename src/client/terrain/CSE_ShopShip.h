#pragma once
// Display terrain ShopShip (terrain 31).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_ShopShip final : public ClientSmallEnvOf<31> {};

}  // namespace client
