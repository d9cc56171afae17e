/*
 * Subscribes the pack to card deaths and pays blue one coin whenever the dead card is not red.
 */
#include "story/levels/BountyPack.h"

#include "server/ActionEventHandler.h"
#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/Minor.h"

void BountyPack::listen() {
    m_controller->handler->registerEvent<server::MinorDeathEvent>(this);
}

void BountyPack::onEventCallBack(server::MinorDeathEvent& e) {
    if (!e.getMinor()->getIsRed()) m_controller->coinManager->changeBlueCoin(1);
}
