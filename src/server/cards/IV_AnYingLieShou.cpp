/*
 * Deals bursts of kHits separate 1-point hits, either from its skill or from a hero listener that
 * trigg limits to one burst between fight starts.
 */
#include "server/cards/IV_AnYingLieShou.h"

namespace server {

void IV_AnYingLieShou::hitFourTimes(Minor* victim) {
    for (int i = 0; i < kHits; ++i) skillDamage(victim, 1);
}

void IV_AnYingLieShou::C_useSkill() {
    if (Minor* target = targetOf()) hitFourTimes(target);
}

void IV_AnYingLieShou::InitUserSkill() {
    listen<MinorDamagedEvent>(this);
    listen<FightStartEvent>(this);
}

void IV_AnYingLieShou::onEventCallBack(FightStartEvent&) {
    trigg = false;
}

void IV_AnYingLieShou::onEventCallBack(MinorDamagedEvent& e) {
    Minor* victim = e.getMinor();
    // Health must be exactly 4: a drop from 5 to 3 does not set it off.
    if (trigg || !victim || sameSide(victim) || victim->getcurrentHealth() != kMarkHealth) return;
    // Set before the burst, whose own damage events could otherwise start another one.
    trigg = true;
    hitFourTimes(victim);
}

void IV_AnYingLieShou::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.7f, Power()}, {0.2f, Skill(cell)}, {0.5f, Env(cell)}});
}

}  // namespace server
