#pragma once
// Display terrain ShallowLake (terrain 15).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_ShallowLake final : public ClientSmallEnvOf<15> {};

}  // namespace client
