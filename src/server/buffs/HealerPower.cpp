/*
 * Answers an uncancelled heal of its owner with a lasting PowerChange, which can merge into a
 * matching one already there.
 */
#include "server/buffs/HealerPower.h"

#include "server/buffs/PowerChange.h"

namespace server {

void HealerPower::onEventCallBack(MinorHealEvent& e) {
    if (!aboutOwner(e) || e.isCancelled()) return;
    auto bonus = std::make_shared<PowerChange>(1, BuffTag::Positive);
    bonus->setKeepWhenFinishFight(true);
    bonus->setOwner(m_owner);
}

}  // namespace server
