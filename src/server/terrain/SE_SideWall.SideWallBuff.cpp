/*
 * Heals the owner for attack damage of 3 or more and leaves the event's damage unchanged.
 */
#include "server/terrain/SE_SideWall.SideWallBuff.h"

#include "server/Minor.h"

void SE_SideWall::SideWallBuff::onEventCallBack(server::MinorDamagedByMinorEvent& e) {
    if (aboutOwner(e) && e.getType() == server::DamageType::Attack && e.getDamage() > 2) m_owner->Heal(1);
}
