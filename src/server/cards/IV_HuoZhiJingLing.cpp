/*
 * Adds Skill damage when an enemy carrying Flame is hit by an attack, whichever card dealt it.
 */
#include "server/cards/IV_HuoZhiJingLing.h"

namespace server {

void IV_HuoZhiJingLing::onEventCallBack(MinorDamagedByMinorEvent& e) {
    Minor* victim = e.getMinor();
    // The type test also stops a chain: the bonus is not an Attack.
    if (!victim || sameSide(victim) || e.getType() != DamageType::Attack || !victim->containsBuff("Flame"))
        return;
    triggered();
    affect(victim);
    skillDamage(victim, 2);
}

void IV_HuoZhiJingLing::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.3f, Power()}, {1, Safety(cell)}, {0.5f, Env(cell)}});
}

}  // namespace server
