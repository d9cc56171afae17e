/*
 * Combines a skill against burning enemies with a fight-start listener that is registered in
 * InitUserSkill(), not in onEnable().
 */
#include "server/cards/III_HuoYanShenPanGuan.h"

namespace server {

void III_HuoYanShenPanGuan::C_useSkill() {
    std::vector<Minor*> burning;
    for (Minor* m : enemies())
        if (m->containsBuff("Flame")) burning.push_back(m);
    // The burning enemies are gathered before any damage, so hits cannot disturb the list being
    // walked. Each appears once, however many flames it carries.
    affect(burning);
    for (Minor* m : burning) skillDamage(m, 2);
}

void III_HuoYanShenPanGuan::onEventCallBack(FightStartEvent&) {
    for (Minor* m : allies())
        if (m->getGroup() == kFireGroup) healthForFight(m, 1, true);
}

void III_HuoYanShenPanGuan::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.5f, Skill(cell)}, {0.5f, Env(cell)}});
}

}  // namespace server
