/*
 * Raises the owner's power before damaging it, and does nothing without an owner.
 */
#include "server/terrain/SE_ParasiticVine.ParasiticVineBuff.h"

#include "server/Minor.h"

void SE_ParasiticVine::ParasiticVineBuff::onEventCallBack(server::FightFinishEvent&) {
    if (!m_owner) return;
    // The copied pointer keeps both calls on the same card even if m_owner changes in between.
    server::Minor* owner = m_owner;
    owner->ChangePower(1);
    // Type Buff fails the DamageType::Attack test in MuddyMarshBuff and SideWallBuff, so neither
    // reacts to this damage.
    owner->Damage(nullptr, server::DamageType::Buff, 2);
}
