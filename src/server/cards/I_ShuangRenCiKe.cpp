/*
 * Adds an extra attack ahead of its own action when the target is already damaged, and logs the
 * parts of its placement rating.
 */
#include "server/cards/I_ShuangRenCiKe.h"

#include <cstdio>

#include "core/Log.h"
#include "server/Wire.h"

namespace server {

void I_ShuangRenCiKe::onEventCallBack(MinorActionEvent& e) {
    if (e.getMinor() != this) return;
    Minor* target = e.getTarget();
    // A target at 5 of 5 health is skipped, one at 4 of 5 is hit.
    if (!target || target->getcurrentHealth() >= target->getmaxHealth()) return;
    affect(target);
    attackDamage(target, currentPower);
}

void I_ShuangRenCiKe::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    // Computed once and kept, so the log shows the same values the terms use.
    const float power = Power(), env = Env(cell), action = Action(cell), safety = Safety(cell);
    Log::Message("1 " + wire::decimalReal(power));
    Log::Message("2 " + wire::decimalReal(env));
    Log::Message("3 " + wire::decimalReal(action));
    Log::Message("4 " + wire::decimalReal(safety));
    // Safety is logged as it is but enters reversed: 0.3 counts as 0.7.
    setTerms(terms, {{0.2f, power}, {0.3f, env}, {0.6f, action}, {0.1f, 1 - safety}});
}

}  // namespace server
