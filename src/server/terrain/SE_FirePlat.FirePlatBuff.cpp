/*
 * A missing or already destroyed card gains no power.
 */
#include "server/terrain/SE_FirePlat.FirePlatBuff.h"

#include "server/Minor.h"

void SE_FirePlat::FirePlatBuff::onEventCallBack(server::FightFinishEvent&) {
    if (m_owner && !m_owner->isDestroyed()) m_owner->ChangePower(1);
}
