/*
 * Sets all enemies burning by skill and softens hits from cards that carry Flame, so the skill
 * also feeds its own defence.
 */
#include "server/cards/IV_FengHuangQiShi.h"

#include <algorithm>

#include "server/buffs/Flame.h"

namespace server {

void IV_FengHuangQiShi::C_useSkill() {
    for (Minor* m : enemies()) give(m, std::make_shared<Flame>(1, BuffTag::Negative));
}

void IV_FengHuangQiShi::onEventCallBack(MinorDamagedByMinorEvent& e) {
    // Damage without a damager passes unchanged.
    if (e.getMinor() != this || !e.getDamager() || !e.getDamager()->containsBuff("Flame")) return;
    triggered();
    // A hit of 3 becomes 2; the floor keeps 0 from turning negative.
    e.setDamage(std::max(0, e.getDamage() - 1));
}

void IV_FengHuangQiShi::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.5f, Skill(cell)}, {1, Action(cell)}});
}

}  // namespace server
