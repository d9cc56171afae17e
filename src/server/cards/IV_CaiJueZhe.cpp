/*
 * Doubles the damage this card deals to victims whose grid X is 2 or more.
 */
#include "server/cards/IV_CaiJueZhe.h"

#include "server/ServerGrid.h"

namespace server {

void IV_CaiJueZhe::onEventCallBack(MinorDamagedByMinorEvent& e) {
    Minor* victim = e.getMinor();
    // A victim off the grid has no X to read and keeps its damage.
    if (e.getDamager() != this || !victim || !victim->getOnGrid() || victim->getOnGrid()->getX() < 2) return;
    e.setDamage(e.getDamage() * 2);
}

void IV_CaiJueZhe::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.5f, Safety(cell)}});
}

}  // namespace server
