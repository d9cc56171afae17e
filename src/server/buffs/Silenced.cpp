/*
 * Clears only the skill flag; the owner's action itself is not cancelled.
 */
#include "server/buffs/Silenced.h"

namespace server {

void Silenced::onEventCallBack(MinorActionEvent& e) {
    if (!aboutOwner(e)) return;
    triggerBuff();
    e.setUseSkill(false);
}

}  // namespace server
