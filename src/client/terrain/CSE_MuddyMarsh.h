#pragma once
// Display terrain MuddyMarsh (terrain 17).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_MuddyMarsh final : public ClientSmallEnvOf<17> {};

}  // namespace client
