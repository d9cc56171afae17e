/*
 * Flashes the card at each fight start, then charges its side if health is low.
 */
#include "server/terrain/SE_BadShop.BadShopBuff.h"

#include "server/CoinManager.h"
#include "server/Minor.h"

void SE_BadShop::BadShopBuff::onEventCallBack(server::FightStartEvent&) {
    if (!m_owner) return;
    m_owner->triggered();
    if (m_owner->getcurrentHealth() <= 2) m_controller->coinManager->changeCoin(m_owner->getIsRed(), -1);
}

// For whole numbers this matches the coin rule above: 2 warns and pays, 3 does neither.
std::string SE_BadShop::BadShopBuff::display() const {
    return m_owner && m_owner->getcurrentHealth() < 3 ? "奸商!" : "奸商？";
}

std::string SE_BadShop::BadShopBuff::description() const {
    return m_owner && m_owner->getcurrentHealth() < 3 ? "每回合开始-1星币" : "暂时无特殊效果";
}
