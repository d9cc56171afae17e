/*
 * Takes an extra action from within the damage callback.
 */
#include "server/cards/III_ShiKongZhanShi.h"

namespace server {

void III_ShiKongZhanShi::onEventCallBack(MinorDamagedEvent& e) {
    // Damage of other types is ignored, and the health test stops a card that was just brought to
    // 0 from acting.
    if (e.getMinor() != this || e.getType() != DamageType::Attack || currentHealth <= 0) return;
    triggered();
    action();
}

void III_ShiKongZhanShi::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.2f, Action(cell)}});
}

}  // namespace server
