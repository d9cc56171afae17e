/*
 * Spends one immunity per fight: the first damage event about a group-1 owner is cancelled, later
 * ones pass.
 */
#include "server/terrain/SE_LightMountain.LightMountainBuff.h"

#include "server/Minor.h"

void SE_LightMountain::LightMountainBuff::onEventCallBack(server::MinorDamagedEvent& e) {
    if (!aboutOwner(e) || m_owner->getGroup() != 1 || m_isattacked) return;
    m_owner->triggered();
    e.setCancelled(true);
    // Stays set until the next FightStartEvent, so a second hit in the same fight goes through.
    m_isattacked = true;
}

void SE_LightMountain::LightMountainBuff::onEventCallBack(server::FightStartEvent&) {
    m_isattacked = false;
}
