#pragma once
// Display terrain Shelter (terrain 36).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_Shelter final : public ClientSmallEnvOf<36> {};

}  // namespace client
