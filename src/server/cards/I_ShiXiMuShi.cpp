/*
 * Heals by 2, through the skill or through a hero power with limited uses.
 */
#include "server/cards/I_ShiXiMuShi.h"

namespace server {

void I_ShiXiMuShi::C_useSkill() {
    // The local name hides the method, hence this->pick.
    Minor* pick = this->pick(damagedAllies());
    if (!pick) return;
    affect(pick);
    pick->Heal(2);
}

bool I_ShiXiMuShi::TriggerUserSkill(int useTime, Minor* target) {
    if (!withinUses(useTime, kHeroUses) || !target) return false;
    // A target at full health is refused, so true means that Heal was called.
    if (target->getcurrentHealth() >= target->getmaxHealth()) return false;
    target->Heal(2);
    return true;
}

void I_ShiXiMuShi::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.2f, Skill(cell)}});
}

}  // namespace server
