/*
 * Picks enemies by their current power, for the skill, the hero effect and the placement rating
 * alike.
 */
#include "server/cards/V_YueShi.h"

namespace server {

void V_YueShi::C_useSkill() {
    std::vector<Minor*> atThree;
    for (Minor* m : enemies())
        if (m->getcurrentPower() == 3) atThree.push_back(m);
    affect(atThree);
    for (Minor* m : atThree) skillDamage(m, 3);
    // Gathered only after the hits above, so it goes by the power and the enemies left by then.
    std::vector<Minor*> above;
    for (Minor* m : enemies())
        if (m->getcurrentPower() > 3) above.push_back(m);
    affect(above);
    for (Minor* m : above) powerForFight(m, -1);
}

void V_YueShi::onEventCallBack(FightStartEvent&) {
    for (Minor* m : enemies()) {
        // Power 5 drops to 4; power 4 or less stays and takes 1 damage instead.
        if (m->getcurrentPower() > 4)
            powerForFight(m, -1);
        else
            m->Damage(nullptr, DamageType::Skill, 1);
    }
}

void V_YueShi::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    const auto foes = enemies();
    int strong = 0;
    for (Minor* m : foes) strong += m->getcurrentPower() > 2;
    // 3 of 4 foes above 2 power give 0.75.
    const float share = foes.empty() ? 0.0f : static_cast<float>(strong) / static_cast<float>(foes.size());
    setTerms(terms, {{1, Power()}, {0.2f, Safety(cell)}, {0.1f, Env(cell)}, {0.5f, share}});
}

}  // namespace server
