/*
 * Puts a Curse of -1 on the current target, or does nothing without one.
 */
#include "server/cards/II_DiaoLingFaShi.h"

#include "server/buffs/Curse.h"

namespace server {

void II_DiaoLingFaShi::C_useSkill() {
    Minor* target = targetOf();
    if (!target) return;
    affect(target);
    give(target, std::make_shared<Curse>(-1));
}

void II_DiaoLingFaShi::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    // Safety enters reversed: a value of 0.25 counts as 0.75.
    setTerms(terms, {{0.5f, Power()}, {0.2f, Skill(cell)}, {0.2f, Action(cell)}, {0.2f, 1 - Safety(cell)}});
}

}  // namespace server
