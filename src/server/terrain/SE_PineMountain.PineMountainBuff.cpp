/*
 * Ignores skill turns and other cards' turns, then heals when Next(9) gives 0 to 4.
 */
#include "server/terrain/SE_PineMountain.PineMountainBuff.h"

#include "server/Minor.h"

void SE_PineMountain::PineMountainBuff::onEventCallBack(server::MinorActionEvent& e) {
    if (!aboutOwner(e) || e.isUseSkill()) return;
    if (random().Next(9) <= 4) m_owner->Heal(1);
}
