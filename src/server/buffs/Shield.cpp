/*
 * Takes damage out of the owner's damage event before it lands, spending the shield's amount as it
 * goes.
 */
#include "server/buffs/Shield.h"

#include <algorithm>

namespace server {

Shield::Shield(int amount, int time) : m_amount(amount), m_time(time) {
    m_tag = BuffTag::Positive;
    m_keepTime = time;
}

std::string Shield::description() const {
    return "护盾值" + std::to_string(m_amount) + "，持续" + std::to_string(m_time) + "回合";
}

void Shield::onEventCallBack(MinorDamagedEvent& e) {
    if (!aboutOwner(e) || e.isCancelled()) return;
    triggerBuff();
    const int damage = e.getDamage();
    // With 5 left, damage 3 becomes 0 and leaves 2; damage 5 becomes 0 and ends the shield; damage
    // 7 lets 2 through.
    if (damage < m_amount) {
        m_amount -= damage;
        e.setDamage(0);
    } else {
        e.setDamage(damage - m_amount);
        m_amount = 0;
        disableBuff();
    }
}

bool Shield::onDuplicated(Buff& donor) {
    auto* d = dynamic_cast<Shield*>(&donor);
    if (!d) return false;
    m_amount = d->m_amount;
    takeTagAndKeep(donor);
    if (m_keepTime >= 0 && d->getKeepTime() >= 0)
        m_keepTime = std::max(m_keepTime, d->getKeepTime());
    else
        m_keepTime = -1;
    return true;
}

void Shield::onUnDuplicated(Buff& donor) {
    auto* d = dynamic_cast<Shield*>(&donor);
    if (!d) return;
    // Takes off the donor's full amount, not what is left of it: a donor of 4 worn down to 1 gives
    // -3, which disables the host.
    m_amount -= d->m_amount;
    if (m_amount <= 0) disableBuff();
}

}  // namespace server
