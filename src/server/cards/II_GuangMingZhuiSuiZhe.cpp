/*
 * Heals one random damaged ally by skill, and answers heal events on its own side by weakening a
 * random enemy.
 */
#include "server/cards/II_GuangMingZhuiSuiZhe.h"

namespace server {

void II_GuangMingZhuiSuiZhe::C_useSkill() {
    if (Minor* ally = pick(damagedAllies())) ally->Heal(1);
}

void II_GuangMingZhuiSuiZhe::onEventCallBack(MinorHealEvent& e) {
    if (!sameSide(e.getMinor())) return;
    std::vector<Minor*> strong;
    // Only power above 2 qualifies: an enemy at 3 can drop to 2, one at 2 is passed over.
    for (Minor* m : enemies())
        if (m->getcurrentPower() > 2) strong.push_back(m);
    if (Minor* victim = pick(strong)) powerForFight(victim, -1);
}

void II_GuangMingZhuiSuiZhe::CalWorthDegree(ServerGrid*, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}});
}

}  // namespace server
