/*
 * Damages itself by skill and turns damage events that name it into coins.
 */
#include "server/cards/II_LianJinShuShi.h"

namespace server {

void II_LianJinShuShi::C_useSkill() {
    skillDamage(this, 1);
}

void II_LianJinShuShi::onEventCallBack(MinorDamagedEvent& e) {
    if (e.getMinor() != this) return;
    triggered();
    // The amount is not read: a hit of 5 pays the same as a hit of 1.
    gainCoins(1);
}

void II_LianJinShuShi::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.1f, Power()}, {0.1f, Skill(cell)}, {0.3f, Env(cell)}, {0.4f, 1 - Safety(cell)}});
}

}  // namespace server
