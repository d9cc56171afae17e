/*
 * Heals by a fixed amount, and does nothing while on no card.
 */
#include "server/buffs/RecoverEveryRound.h"

#include "server/Minor.h"

namespace server {

void RecoverEveryRound::onEventCallBack(FightFinishEvent&) {
    if (m_owner) m_owner->Heal(m_amount);
}

}  // namespace server
