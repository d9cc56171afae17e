/*
 * Cancels the card's own turns without a skill, so its damage comes from the skill, which does
 * nothing when there is no enemy to pick.
 */
#include "server/cards/V_YanBao.h"

namespace server {

void V_YanBao::onEventCallBack(MinorActionEvent& e) {
    if (e.getMinor() == this && !e.isUseSkill()) e.setCancelled(true);
}

void V_YanBao::C_useSkill() {
    Minor* foe = randomEnemy();
    if (!foe) return;
    affect(foe);
    skillDamage(foe, 8);
}

void V_YanBao::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.5f, Power()}, {1, Skill(cell)}, {0.5f, Env(cell)}, {1, Safety(cell)}});
}

}  // namespace server
