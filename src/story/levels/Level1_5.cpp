/*
 * Listens for finished fights and takes coins from the blue side through negative changes: 1 after
 * round 1, 2 after round 2, nothing later.
 */
#include "story/levels/Level1_5.h"

#include "server/ActionEventHandler.h"
#include "server/CoinManager.h"
#include "server/GameController.h"

void Level1_5::Pack1_5::listen() {
    m_controller->handler->registerEvent<server::FightFinishEvent>(this);
}

void Level1_5::Pack1_5::onEventCallBack(server::FightFinishEvent& e) {
    if (e.getRound() == 1)
        m_controller->coinManager->changeBlueCoin(-1);
    else if (e.getRound() == 2)
        m_controller->coinManager->changeBlueCoin(-2);
}
