#pragma once
// Display terrain SideWall (terrain 25).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_SideWall final : public ClientSmallEnvOf<25> {};

}  // namespace client
