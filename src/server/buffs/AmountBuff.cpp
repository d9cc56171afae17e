/*
 * Adds the amount to the card on enable and takes the current amount back on disable, so a merge
 * must change m_amount and the card together.
 */
#include "server/buffs/AmountBuff.h"

#include <typeinfo>

#include "server/Minor.h"

namespace server::buffs {

AmountBuff::AmountBuff(int amount, std::optional<int> group, BuffTag tag) : m_amount(amount), m_group(group) {
    m_tag = tag;
}

bool AmountBuff::applies(const Minor& card) const {
    return !m_group || card.getGroup() == *m_group;
}

void AmountBuff::onBuffEnable() {
    if (m_owner && applies(*m_owner)) change(*m_owner, m_amount);
}

void AmountBuff::onBuffDisable() {
    if (m_owner && applies(*m_owner)) change(*m_owner, -m_amount);
}

bool SummingBuff::onDuplicated(Buff& donor) {
    auto* d = dynamic_cast<SummingBuff*>(&donor);
    if (!d || typeid(*d) != typeid(*this)) return false;
    // Durations are compared as turns left: a host given 3 turns and now at 2 accepts a donor of 2
    // but refuses one of 3.
    if (d->getKeepTime() != m_keepTime || d->getTag() != m_tag ||
        d->getKeepWhenFinishFight() != m_keepWhenFinishFight || d->m_group != m_group)
        return false;
    // A host of 2 taking a donor of 3 holds 5; the card gets just the 3 now, and disabling the
    // host takes back 5.
    m_amount += d->m_amount;
    if (m_owner && applies(*m_owner)) change(*m_owner, d->m_amount);
    return true;
}

void SummingBuff::onUnDuplicated(Buff& donor) {
    auto* d = dynamic_cast<SummingBuff*>(&donor);
    if (!d) return;
    m_amount -= d->m_amount;
    if (m_owner && applies(*m_owner)) change(*m_owner, -d->m_amount);
}

}  // namespace server::buffs
