/*
 * Handles two events of its own card, ignoring those of others.
 */
#include "server/terrain/SE_CorrosiveValley.CorrosiveValleyBuff.h"

#include "server/CoinManager.h"
#include "server/Minor.h"

// Rewrites the amount inside the event: 3 becomes 6.
void SE_CorrosiveValley::CorrosiveValleyBuff::onEventCallBack(server::MinorDamagedByMinorEvent& e) {
    if (aboutOwner(e)) e.setDamage(e.getDamage() * 2);
}

void SE_CorrosiveValley::CorrosiveValleyBuff::onEventCallBack(server::MinorDeathEvent& e) {
    if (aboutOwner(e)) m_controller->coinManager->changeCoin(m_owner->getIsRed(), 1);
}
