/*
 * The skill hits the opposing cards that share its y, and the hero use is handed to removalPower.
 */
#include "server/cards/The_Mang.h"

#include "server/GamingBoard.h"
#include "server/ServerGrid.h"

namespace server {

void The_Mang::C_useSkill() {
    GamingBoard* b = board();
    if (!b || !onGrid) return;
    // Missing health is fixed before the first hit: at 12 of 30 each card takes 18, even if its
    // health changes meanwhile.
    const int missing = maxHealth - currentHealth;
    // The lane is gathered first, so a death during the hits cannot change who is struck.
    std::vector<Minor*> lane;
    for (int x = 1; x <= 3; ++x)
        if (Minor* m = b->getMinor(!isRed, onGrid->getY(), x)) lane.push_back(m);
    affect(lane);
    for (Minor* m : lane) skillDamage(m, missing);
}

bool The_Mang::TriggerUserSkill(int useTime, Minor* target) {
    return removalPower(useTime, kHeroUses, target);
}

}  // namespace server
