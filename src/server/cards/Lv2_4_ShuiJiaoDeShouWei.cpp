/*
 * Pays out on each damage event that leaves it alive, with no limit on repeats.
 */
#include "server/cards/Lv2_4_ShuiJiaoDeShouWei.h"

namespace server {

void Lv2_4_ShuiJiaoDeShouWei::onEventCallBack(MinorDamagedEvent& e) {
    // At 5 health a hit of 4 counts, one of 5 does not.
    if (e.getMinor() != this || e.getDamage() >= currentHealth) return;
    triggered();
    gainCoins(10);
    powerForFight(this, 5);
}

void Lv2_4_ShuiJiaoDeShouWei::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, 1}, {0.1f, Action(cell)}});
}

}  // namespace server
