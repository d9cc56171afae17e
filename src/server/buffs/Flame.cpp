/*
 * Burns its owner for 1 Buff damage, with no card as damager, whenever that owner's action
 * finishes.
 */
#include "server/buffs/Flame.h"

#include "server/Minor.h"

namespace server {

Flame::Flame(int duration, BuffTag tag) {
    m_tag = tag;
    m_keepTime = duration;
    m_keepWhenFinishFight = true;
}

std::string Flame::display() const {
    return m_keepTime < 0 ? "永久燃烧" : "燃烧";
}

std::string Flame::description() const {
    if (m_keepTime < 0) return "行动后-1血";
    return "行动后-1血，持续" + std::to_string(m_keepTime) + "次";
}

void Flame::onEventCallBack(MinorActionFinishEvent& e) {
    if (!aboutOwner(e)) return;
    Minor* owner = m_owner;
    // Sent before the damage, while the owner is surely still set; triggerBuff sends nothing
    // without one.
    triggerBuff();
    owner->Damage(nullptr, DamageType::Buff, 1);
}

}  // namespace server
