#pragma once
// Display terrain SwordShop (terrain 27).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_SwordShop final : public ClientSmallEnvOf<27> {};

}  // namespace client
