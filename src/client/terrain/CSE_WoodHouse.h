#pragma once
// Display terrain WoodHouse (terrain 29).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_WoodHouse final : public ClientSmallEnvOf<29> {};

}  // namespace client
