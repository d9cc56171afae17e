#include "server/cards/The_Light.h"

#include "server/buffs/HealerPower.h"

namespace server {

void The_Light::onEventCallBack(MinorHealEvent& e) {
    Minor* healed = e.getMinor();
    if (e.isCancelled() || !sameSide(healed) || dynamic_cast<The_Light*>(healed)) return;
    triggered();
    Heal(e.getHeal());
}

bool The_Light::TriggerUserSkill(int useTime, Minor* target) {
    if (!withinUses(useTime, kHeroUses)) return false;
    // Without a target the use is spent all the same.
    if (target) give(target, std::make_shared<HealerPower>());
    return true;
}

}  // namespace server
