/*
 * Weakens the enemy with the highest current power, then strikes it down if no power is left.
 */
#include "server/cards/IV_XingYueXinShi.h"

namespace server {

void IV_XingYueXinShi::C_useSkill() {
    const auto foes = enemies();
    if (foes.empty()) return;
    Minor* choice = foes.front();
    for (size_t i = 1; i < foes.size(); ++i) {
        Minor* m = foes[i];
        // The draw happens only on equal power and may move the choice to the later card.
        if (m->getcurrentPower() > choice->getcurrentPower() ||
            (m->getcurrentPower() == choice->getcurrentPower() && draw(10) >= 6))
            choice = m;
    }
    affect(choice);
    powerForFight(choice, -2);
    // Power is read after the loss: 2 falls to 0 and is struck, 3 stays at 1.
    if (choice->getcurrentPower() <= 0) skillDamage(choice, 99);
}

void IV_XingYueXinShi::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.5f, Safety(cell)}, {0.1f, Env(cell)}});
}

}  // namespace server
