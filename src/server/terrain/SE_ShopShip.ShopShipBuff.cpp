/*
 * The effect and both texts test the same condition, an owner with more than 2 health, so what is
 * displayed follows the card's current health.
 */
#include "server/terrain/SE_ShopShip.ShopShipBuff.h"

#include "server/Minor.h"

void SE_ShopShip::ShopShipBuff::onEventCallBack(server::FightFinishEvent&) {
    // Health 3 earns the power; health 2 does not.
    if (m_owner && m_owner->getcurrentHealth() > 2) m_owner->ChangePower(1);
}

std::string SE_ShopShip::ShopShipBuff::display() const {
    return m_owner && m_owner->getcurrentHealth() > 2 ? "繁荣！" : "繁荣？";
}

std::string SE_ShopShip::ShopShipBuff::description() const {
    return m_owner && m_owner->getcurrentHealth() > 2 ? "每回合结束+1攻" : "暂时无特殊效果";
}
