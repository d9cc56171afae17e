/*
 * Strikes back at its killer from the death event.
 */
#include "server/cards/III_WuDuWaWa.h"

namespace server {

void III_WuDuWaWa::onEventCallBack(MinorDeathEvent& e) {
    Minor* killer = e.getKiller();
    // A death without a killer leaves nobody to hit.
    if (e.getMinor() != this || !killer) return;
    triggered();
    affect(killer);
    skillDamage(killer, 10);
}

void III_WuDuWaWa::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    Minor* target = targetFrom(cell);
    // No target counts as 0; the share is not capped, so a target with 25 health gives 2.5.
    const float v = target ? static_cast<float>(target->getcurrentHealth()) / 10.0f : 0.0f;
    setTerms(terms, {{0.5f, Power()}, {0.2f, 1 - Env(cell)}, {0.3f, v}, {0.2f, 1 - Safety(cell)}});
}

}  // namespace server
