/*
 * Earns coins from deaths on its own side and rates its placement higher when that side is
 * crowded.
 */
#include "server/cards/II_LingHunShouJiZhe.h"

#include <algorithm>

namespace server {

void II_LingHunShouJiZhe::onEventCallBack(MinorDeathEvent& e) {
    Minor* dead = e.getMinor();
    if (dead == this || !sameSide(dead)) return;
    triggered();
    gainCoins(1);
}

void II_LingHunShouJiZhe::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    // Integer division makes this a switch: 4 allies give 0, 5 give 1, 10 give 2, cut to 1.
    const int crowd = std::min(static_cast<int>(allies().size()) / 5, 1);
    setTerms(terms, {{0.2f, Power()}, {0.1f, Env(cell)}, {1, Safety(cell)}, {1, static_cast<float>(crowd)}});
}

}  // namespace server
