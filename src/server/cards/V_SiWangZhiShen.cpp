/*
 * Turns the death of another card on its own side into 1 lasting health and rates cells for
 * placement.
 */
#include "server/cards/V_SiWangZhiShen.h"

#include <algorithm>

namespace server {

void V_SiWangZhiShen::onEventCallBack(MinorDeathEvent& e) {
    Minor* dead = e.getMinor();
    if (dead == this || !sameSide(dead)) return;
    triggered();
    healthForFight(this, 1, true);
}

void V_SiWangZhiShen::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    // Whole-number division makes this a step: 3 allies give 0, 4 or more give 1.
    const float crowd = static_cast<float>(std::min(static_cast<int>(allies().size()) / 4, 1));
    setTerms(terms,
             {{0.1f, Power()}, {0.5f, Env(cell)}, {0.6f, 1 - Action(cell)}, {1, Safety(cell)}, {2, crowd}});
}

}  // namespace server
