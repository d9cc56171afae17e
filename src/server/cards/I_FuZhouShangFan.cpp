/*
 * Earns a coin by skill and leaves its hero power to the shared removalPower.
 */
#include "server/cards/I_FuZhouShangFan.h"

namespace server {

void I_FuZhouShangFan::C_useSkill() {
    gainCoins(1);
}

bool I_FuZhouShangFan::TriggerUserSkill(int useTime, Minor* target) {
    // The limit of kHeroUses goes along with the use count.
    return removalPower(useTime, kHeroUses, target);
}

void I_FuZhouShangFan::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Skill(cell)}, {0.3f, Env(cell)}, {0.6f, Action(cell)}, {0.3f, Safety(cell)}});
}

}  // namespace server
