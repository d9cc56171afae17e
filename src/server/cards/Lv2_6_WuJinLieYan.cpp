/*
 * The skill only pays coins; the worth of a cell leans on the action term, with skill and power at
 * half weight.
 */
#include "server/cards/Lv2_6_WuJinLieYan.h"

namespace server {

void Lv2_6_WuJinLieYan::C_useSkill() {
    gainCoins(2);
}

void Lv2_6_WuJinLieYan::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.5f, Skill(cell)}, {1, Action(cell)}, {0.5f, Power()}});
}

}  // namespace server
