/*
 * Replaces the environment of its own cell with SE_Shelter, or does nothing off the grid.
 */
#include "server/cards/IV_GuangMingMuShi.h"

#include "server/ServerGrid.h"
#include "server/terrain/TerrainRegistry.h"

namespace server {

void IV_GuangMingMuShi::C_useSkill() {
    if (onGrid) onGrid->setEnvironment(TerrainRegistry::getType("SE_Shelter"));
}

}  // namespace server
