/*
 * Sets cooldowns to 1 when a fight starts, and rates its placement by which side that reset would
 * help more.
 */
#include "server/cards/IV_ZhiXuGuanLiYuan.h"

#include <algorithm>

namespace server {

void IV_ZhiXuGuanLiYuan::onEventCallBack(FightStartEvent&) {
    if (m_statu != MinorStatus::ChessBoard || !onGrid) return;
    triggered();
    for (Minor* m : everyCard()) m->SetCooldown(1);
}

void IV_ZhiXuGuanLiYuan::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    // An ally above 1 or an enemy at 0 raises the count; the reverse lowers it. A cooldown of 1
    // leaves it alone, as the reset changes nothing there.
    int counter = 3;
    for (Minor* m : allies()) {
        if (m->getcooldownCount() > 1)
            ++counter;
        else if (m->getcooldownCount() == 0)
            --counter;
    }
    for (Minor* m : enemies()) {
        if (m->getcooldownCount() == 0)
            ++counter;
        else if (m->getcooldownCount() > 1)
            --counter;
    }
    // Integer division leaves only 0 or 1: a counter of 5 gives 0, 6 or more gives 1.
    const float v = counter <= 0 ? 0.0f : static_cast<float>(std::min(counter, 6) / 6);
    setTerms(terms, {{1, Power()}, {0.2f, Safety(cell)}, {0.2f, Env(cell)}, {0.6f, v}});
}

}  // namespace server
