#pragma once
// Match services on the rules server's test cards and terrain, for the opponent's tests and for
// whole matches over sockets.

#include <cstdint>

#include "TestCards.h"
#include "server/MatchServices.h"

namespace aikit {

// A clock whose sleeps return at once, background work on threads of their own, no traffic lines,
// a fixed seed.
server::MatchServices services(uint64_t seed = 11);

}  // namespace aikit
