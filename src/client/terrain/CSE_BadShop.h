#pragma once
// Display terrain BadShop (terrain 30).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_BadShop final : public ClientSmallEnvOf<30> {};

}  // namespace client
