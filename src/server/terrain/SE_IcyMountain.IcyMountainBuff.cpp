#include "server/terrain/SE_IcyMountain.IcyMountainBuff.h"

#include "server/Minor.h"

void SE_IcyMountain::IcyMountainBuff::onBuffEnable() {
    listen<server::MinorActionEvent>(this);
}

void SE_IcyMountain::IcyMountainBuff::onBuffDisable() {
    unlisten<server::MinorActionEvent>(this);
}

void SE_IcyMountain::IcyMountainBuff::onEventCallBack(server::MinorActionEvent& e) {
    if (aboutOwner(e) && e.isUseSkill() && !e.isCancelled())
        m_owner->Damage(nullptr, server::DamageType::Buff, 2);
}
