/*
 * Changes the terrain under the card itself, looking the type up by name.
 */
#include "server/cards/III_JingHuaShi.h"

#include "server/ServerGrid.h"
#include "server/terrain/TerrainRegistry.h"

namespace server {

void III_JingHuaShi::C_useSkill() {
    // A card that stands on no cell has nothing to change, so the skill does nothing.
    if (onGrid) onGrid->setEnvironment(TerrainRegistry::getType("SE_LightMountain"));
}

void III_JingHuaShi::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.5f, Action(cell)}, {0.5f, Skill(cell)}});
}

}  // namespace server
