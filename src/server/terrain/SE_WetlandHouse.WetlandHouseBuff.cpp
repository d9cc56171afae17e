/*
 * Makes the owner attack with strength 1 when its action is a skill; attack turns pass by.
 */
#include "server/terrain/SE_WetlandHouse.WetlandHouseBuff.h"

#include "server/Minor.h"

void SE_WetlandHouse::WetlandHouseBuff::onEventCallBack(server::MinorActionEvent& e) {
    if (aboutOwner(e) && e.isUseSkill()) m_owner->Attack(1);
}
