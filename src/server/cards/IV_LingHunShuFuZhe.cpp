/*
 * Stuns its current target with a buff set up to outlive the fight.
 */
#include "server/cards/IV_LingHunShuFuZhe.h"

#include "server/buffs/Stunned.h"

namespace server {

void IV_LingHunShuFuZhe::C_useSkill() {
    Minor* target = targetOf();
    if (!target) return;
    affect(target);
    auto stun = std::make_shared<Stunned>();
    // Both settings come before the buff is handed over, since the move can leave stun empty.
    stun->setKeepTime(2);
    stun->setKeepWhenFinishFight(true);
    give(target, std::move(stun));
}

void IV_LingHunShuFuZhe::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.5f, Power()}, {0.5f, Skill(cell)}, {0.5f, Env(cell)}, {0.5f, Safety(cell)}});
}

}  // namespace server
