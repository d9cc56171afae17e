/*
 * Listens for finished fights and pays by round: 10 coins to the blue side after round 1, 2 to the
 * red side after round 2, nothing later.
 */
#include "story/levels/Level1_2.h"

#include "server/ActionEventHandler.h"
#include "server/CoinManager.h"
#include "server/GameController.h"

void Level1_2::Pack1_2::listen() {
    m_controller->handler->registerEvent<server::FightFinishEvent>(this);
}

void Level1_2::Pack1_2::onEventCallBack(server::FightFinishEvent& e) {
    if (e.getRound() == 1)
        m_controller->coinManager->changeBlueCoin(10);
    else if (e.getRound() == 2)
        m_controller->coinManager->changeRedCoin(2);
}
