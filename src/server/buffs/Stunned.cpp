/*
 * Cancels the owner's whole action, skill included, and sends no trigger message.
 */
#include "server/buffs/Stunned.h"

namespace server {

void Stunned::onEventCallBack(MinorActionEvent& e) {
    if (!aboutOwner(e)) return;
    e.setUseSkill(false);
    e.setCancelled(true);
}

}  // namespace server
