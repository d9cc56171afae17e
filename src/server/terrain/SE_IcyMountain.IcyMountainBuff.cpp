/*
 * Cancelled turns and turns without a skill cost nothing; the damage names no damager.
 */
#include "server/terrain/SE_IcyMountain.IcyMountainBuff.h"

#include "server/Minor.h"

void SE_IcyMountain::IcyMountainBuff::onEventCallBack(server::MinorActionEvent& e) {
    if (aboutOwner(e) && e.isUseSkill() && !e.isCancelled())
        m_owner->Damage(nullptr, server::DamageType::Buff, 2);
}
