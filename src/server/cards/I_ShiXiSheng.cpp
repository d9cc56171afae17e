/*
 * Strikes a random enemy for 3 through skillStrike, and gives its own power the largest weight in
 * its rating.
 */
#include "server/cards/I_ShiXiSheng.h"

namespace server {

void I_ShiXiSheng::C_useSkill() {
    skillStrike(randomEnemy(), 3);
}

void I_ShiXiSheng::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.2f, Skill(cell)}, {0.5f, Env(cell)}, {0.6f, Action(cell)}});
}

}  // namespace server
