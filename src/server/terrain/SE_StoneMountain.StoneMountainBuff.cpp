/*
 * Adds an attack of strength 1 to the owner's skill turn; running last, it sees a cancellation
 * made by an earlier listener.
 */
#include "server/terrain/SE_StoneMountain.StoneMountainBuff.h"

#include "server/Minor.h"

void SE_StoneMountain::StoneMountainBuff::onEventCallBack(server::MinorActionEvent& e) {
    if (aboutOwner(e) && e.isUseSkill() && !e.isCancelled()) m_owner->Attack(1);
}
