/*
 * Edits the damage event in place, so two curses turn 2 into 4.
 */
#include "server/buffs/Curse.h"

namespace server {

void Curse::onEventCallBack(MinorDamagedEvent& e) {
    if (aboutOwner(e)) e.setDamage(e.getDamage() + 1);
}

}  // namespace server
