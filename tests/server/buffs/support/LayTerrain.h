#pragma once
// Lays the game's terrain of one group on every cell of both sides of a loaded match (each cell pair
// drawn from the group's rows with the given seed, the same class on both sides).

#include <cstdint>

#include "server/GameController.h"

namespace effects_test {

void layGroup(server::GameController& g, int group, uint64_t seed);

}  // namespace effects_test
