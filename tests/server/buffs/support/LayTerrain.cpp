/*
 * Replaces the terrain of all eighteen cells with seeded picks from one group, mirrored on both
 * sides.
 */
#include "LayTerrain.h"

#include "engine/Random.h"
#include "server/GamingBoard.h"
#include "server/terrain/TerrainRegistry.h"

namespace effects_test {

void layGroup(server::GameController& g, int group, uint64_t seed) {
    auto terrain = server::TerrainRegistry::game();
    auto rows = terrain->rowsOfGroup(group);
    if (rows.empty()) return;
    engine::Random pick(seed);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) {
            // One draw serves both sides, while create runs once per cell. A group without rows
            // has already returned, leaving the terrain alone.
            const std::string cls =
                "SE_" + rows[static_cast<size_t>(pick.Next(static_cast<int>(rows.size())))];
            g.board->getGrid(x, y, true)->setEnvironment(terrain->create(cls));
            g.board->getGrid(x, y, false)->setEnvironment(terrain->create(cls));
        }
}

}  // namespace effects_test
