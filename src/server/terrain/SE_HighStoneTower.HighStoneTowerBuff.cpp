/*
 * Lowers damage its card deals or takes: 5 becomes 4, 1 stays 1.
 */
#include "server/terrain/SE_HighStoneTower.HighStoneTowerBuff.h"

#include <algorithm>
#include "server/Minor.h"

void SE_HighStoneTower::HighStoneTowerBuff::onEventCallBack(server::MinorDamagedByMinorEvent& e) {
    if (m_owner && (e.getMinor() == m_owner || e.getDamager() == m_owner))
        e.setDamage(std::max(e.getDamage() - 1, 1));
}
