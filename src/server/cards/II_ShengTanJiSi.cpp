/*
 * Heals everyone in allies() by 2, without first narrowing the list to damaged cards.
 */
#include "server/cards/II_ShengTanJiSi.h"

namespace server {

void II_ShengTanJiSi::C_useSkill() {
    for (Minor* ally : allies()) ally->Heal(2);
}

void II_ShengTanJiSi::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.3f, Action(cell)}, {0.2f, Skill(cell)}});
}

}  // namespace server
