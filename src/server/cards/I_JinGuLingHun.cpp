/*
 * Cancels the first damage event that names it in exchange for lasting power; both listeners share
 * one flag.
 */
#include "server/cards/I_JinGuLingHun.h"

namespace server {

void I_JinGuLingHun::onEventCallBack(MinorDamagedEvent& e) {
    guard(e);
}

void I_JinGuLingHun::guard(MinorDamagedEvent& e) {
    if (e.getMinor() != this || kd) return;
    triggered();
    // Set before the effects below, so events they raise find it spent.
    kd = true;
    e.setCancelled(true);
    powerForFight(this, 2, true);
}

void I_JinGuLingHun::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.2f, Power()}, {0.3f, Env(cell)}, {0.6f, Action(cell)}, {0.3f, 1 - Safety(cell)}});
}

}  // namespace server
