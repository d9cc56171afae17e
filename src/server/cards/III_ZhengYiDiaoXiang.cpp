/*
 * Heals itself, then attacks if that leaves it at full health.
 */
#include "server/cards/III_ZhengYiDiaoXiang.h"

namespace server {

void III_ZhengYiDiaoXiang::C_useSkill() {
    Heal(draw(4) + 1);
    // Tested after the heal, so a card missing 2 health that heals 2 strikes in the same use.
    if (currentHealth < maxHealth) return;
    Minor* target = targetOf();
    if (!target) return;
    affect(target);
    attackDamage(target, currentPower);
}

void III_ZhengYiDiaoXiang::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.5f, Power()}, {0.5f, Action(cell)}, {0.5f, Skill(cell)}});
}

}  // namespace server
