#pragma once
// Display terrain NormalMountain (terrain 8).

#include "client/ClientSmallEnv.h"

namespace client {

class CSE_NormalMountain final : public ClientSmallEnvOf<8> {};

}  // namespace client
