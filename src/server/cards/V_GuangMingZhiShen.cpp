/*
 * Answers heals on its own side that were not cancelled, strengthening the healed card unless it
 * is this one.
 */
#include "server/cards/V_GuangMingZhiShen.h"

namespace server {

void V_GuangMingZhiShen::onEventCallBack(MinorHealEvent& e) {
    Minor* healed = e.getMinor();
    if (e.isCancelled() || healed == this || !sameSide(healed)) return;
    triggered();
    healthForFight(healed, 1);
    powerForFight(healed, 1);
}

}  // namespace server
