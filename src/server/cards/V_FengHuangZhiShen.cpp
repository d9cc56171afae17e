/*
 * The skill looks over both sides for cards with the Flame buff and deals each of them a fixed 8.
 */
#include "server/cards/V_FengHuangZhiShen.h"

namespace server {

void V_FengHuangZhiShen::C_useSkill() {
    // Collecting them first keeps the targets fixed, even if a hit puts out a flame or kills.
    std::vector<Minor*> burning;
    for (Minor* m : everyCard())
        if (m->containsBuff("Flame")) burning.push_back(m);
    affect(burning);
    for (Minor* m : burning) skillDamage(m, 8);
}

void V_FengHuangZhiShen::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.7f, Skill(cell)}, {0.5f, Env(cell)}, {0.5f, Safety(cell)}});
}

}  // namespace server
