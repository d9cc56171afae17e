/*
 * Listens for finished fights and gives the blue side one coin after rounds 2 and 4; other rounds
 * change nothing.
 */
#include "story/levels/Level1_4.h"

#include "server/ActionEventHandler.h"
#include "server/CoinManager.h"
#include "server/GameController.h"

void Level1_4::Pack1_4::listen() {
    m_controller->handler->registerEvent<server::FightFinishEvent>(this);
}

void Level1_4::Pack1_4::onEventCallBack(server::FightFinishEvent& e) {
    if (e.getRound() == 2 || e.getRound() == 4) m_controller->coinManager->changeBlueCoin(1);
}
