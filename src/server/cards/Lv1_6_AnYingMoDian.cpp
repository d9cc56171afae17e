/*
 * The skill walks the enemies and hits one after another, reading its power afresh for each hit,
 * so a change midway counts for the later ones.
 */
#include "server/cards/Lv1_6_AnYingMoDian.h"

namespace server {

void Lv1_6_AnYingMoDian::C_useSkill() {
    for (Minor* m : enemies()) skillDamage(m, currentPower);
}

void Lv1_6_AnYingMoDian::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, 1}, {0.3f, Skill(cell)}, {0.1f, Action(cell)}});
}

}  // namespace server
