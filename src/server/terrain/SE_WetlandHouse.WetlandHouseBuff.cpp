#include "server/terrain/SE_WetlandHouse.WetlandHouseBuff.h"

#include "server/Minor.h"

void SE_WetlandHouse::WetlandHouseBuff::onBuffEnable() {
    listen<server::MinorActionEvent>(this);
}

void SE_WetlandHouse::WetlandHouseBuff::onBuffDisable() {
    unlisten<server::MinorActionEvent>(this);
}

void SE_WetlandHouse::WetlandHouseBuff::onEventCallBack(server::MinorActionEvent& e) {
    if (aboutOwner(e) && e.isUseSkill()) m_owner->Attack(1);
}
