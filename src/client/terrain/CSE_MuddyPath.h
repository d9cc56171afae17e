#pragma once
// Display terrain MuddyPath (terrain 16).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_MuddyPath final : public ClientSmallEnvOf<16> {};

}  // namespace client
