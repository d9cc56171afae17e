/*
 * Gives a Shield to the card with the lowest current health, itself included.
 */
#include "server/cards/II_HuDunJiQiRen.h"

#include "server/buffs/Shield.h"

namespace server {

void II_HuDunJiQiRen::C_useSkill() {
    // Starting from itself keeps the choice non-null without allies.
    Minor* choice = this;
    // With itself at 3 and allies at 2 and 2, the second 2 wins.
    for (Minor* ally : allies())
        if (ally->getcurrentHealth() <= choice->getcurrentHealth()) choice = ally;
    auto shield = std::make_shared<Shield>(5, 2);
    affect(choice);
    give(choice, std::move(shield));
}

void II_HuDunJiQiRen::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.5f, Power()}, {0.5f, Action(cell)}, {0.2f, Skill(cell)}});
}

}  // namespace server
