/*
 * Counts the card's black holes to set the skill damage.
 */
#include "server/cards/V_YanMieZhiShen.h"

#include "server/cards/V_YanMieZhiShen.BlackHole.h"

namespace server {

int V_YanMieZhiShen::blackHoles() const {
    int n = 0;
    // Must match the text that BlackHole::name() returns.
    for (const auto& b : buffList) n += b->name() == "BlackHole";
    return n;
}

void V_YanMieZhiShen::C_useSkill() {
    // Fixed before the new one is given: 2 black holes hit for 3, the next use for 4.
    const int damage = 1 + blackHoles();
    affect(enemies());
    for (Minor* m : enemies()) skillDamage(m, damage);
    give(this, std::make_shared<BlackHole>());
}

void V_YanMieZhiShen::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.5f, Safety(cell)}, {0.2f, 1}});
}

}  // namespace server
