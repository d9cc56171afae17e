/*
 * Lowers the cooldown of a random ally by 1 after its own action ends.
 */
#include "server/cards/I_WeiXiuGongJiang.h"

namespace server {

void I_WeiXiuGongJiang::onEventCallBack(MinorActionFinishEvent& e) {
    if (e.getMinor() != this) return;
    const auto list = allies();
    Minor* pick = this->pick(list);
    // Redraws while the pick is already at 0; the bound ends the loop when every ally is.
    for (int i = 0; pick && pick->getcooldownCount() <= 0 && i < kRedraws; ++i) pick = this->pick(list);
    if (!pick) return;
    triggered();
    affect(pick);
    pick->ChangeCooldown(-1);
}

void I_WeiXiuGongJiang::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.5f, Power()}, {0.5f, Action(cell)}});
}

}  // namespace server
