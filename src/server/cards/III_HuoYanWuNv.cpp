/*
 * Burns the target first and then scales its damage by the flames found on the cards.
 */
#include "server/cards/III_HuoYanWuNv.h"

#include "server/buffs/Flame.h"

namespace server {

void III_HuoYanWuNv::C_useSkill() {
    Minor* target = targetOf();
    if (!target) return;
    affect(target);
    give(target, std::make_shared<Flame>(2, BuffTag::Negative));
    int burning = 0;
    // Counts Flame buffs, not burning cards: one card with two and another with one make 3 damage.
    // The buff just given is on the target before the count starts.
    for (Minor* m : everyCard())
        for (const auto& b : m->getBuffList()) burning += b->name() == "Flame";
    skillDamage(target, burning);
}

void III_HuoYanWuNv::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.5f, Skill(cell)}, {0.5f, Env(cell)}});
}

}  // namespace server
