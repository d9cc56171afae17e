/*
 * The skill picks one random enemy, changes the terrain under it and then damages it.
 */
#include "server/cards/V_HeiAnZhuJiao.h"

#include "server/ServerGrid.h"
#include "server/terrain/TerrainRegistry.h"

namespace server {

void V_HeiAnZhuJiao::C_useSkill() {
    Minor* foe = randomEnemy();
    if (!foe) return;
    // The terrain goes first, while the foe still stands on its cell; a foe off the grid takes
    // only the damage.
    if (foe->getOnGrid()) foe->getOnGrid()->setEnvironment(TerrainRegistry::getType("SE_Shadow"));
    skillDamage(foe, 1);
}

void V_HeiAnZhuJiao::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(
        terms,
        {{0.6f, Power()}, {1, Skill(cell)}, {0.3f, Env(cell)}, {0.7f, Safety(cell)}, {0.5f, Action(cell)}});
}

}  // namespace server
