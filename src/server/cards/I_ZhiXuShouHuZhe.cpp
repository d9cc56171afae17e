/*
 * The skill raises the cooldown of the card targetOf() finds by 2, and without a target it does
 * nothing.
 */
#include "server/cards/I_ZhiXuShouHuZhe.h"

namespace server {

void I_ZhiXuShouHuZhe::C_useSkill() {
    Minor* target = targetOf();
    if (!target) return;
    affect(target);
    target->ChangeCooldown(2);
}

void I_ZhiXuShouHuZhe::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    Minor* target = targetFrom(cell);
    // The full-weight term is 1 only if the target has a positive maximum cooldown, since
    // otherwise there is no skill to delay.
    const float slowsASkill = target && target->getMaxCooldown() > 0 ? 1.0f : 0.0f;
    setTerms(terms, {{0.5f, Power()}, {0.5f, Action(cell)}, {1, slowsASkill}});
}

}  // namespace server
