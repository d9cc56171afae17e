/*
 * Changes the terrain under its target, not under itself.
 */
#include "server/cards/III_ZuZhouShi.h"

#include "server/ServerGrid.h"
#include "server/terrain/TerrainRegistry.h"

namespace server {

void III_ZuZhouShi::C_useSkill() {
    Minor* target = targetOf();
    // Both tests are needed: there may be no target, or the target may stand on no cell, and
    // either way the skill does nothing.
    if (target && target->getOnGrid())
        target->getOnGrid()->setEnvironment(TerrainRegistry::getType("SE_Shadow"));
}

void III_ZuZhouShi::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.4f, Power()}, {0.7f, Skill(cell)}, {0.5f, Env(cell)}, {0.4f, Safety(cell)}});
}

}  // namespace server
