/*
 * Pays one coin at fight end to the side given by the owner's getIsRed, and nothing without an
 * owner.
 */
#include "server/terrain/SE_MountainCamp.MountainCampBuff.h"

#include "server/CoinManager.h"
#include "server/Minor.h"

void SE_MountainCamp::MountainCampBuff::onEventCallBack(server::FightFinishEvent&) {
    if (!m_owner) return;
    m_owner->triggered();
    m_controller->coinManager->changeCoin(m_owner->getIsRed(), 1);
}
