/*
 * Subscribes to fight starts, creates the extra cards in round 2 and withdraws the subscription
 * when the game ends.
 */
#include "story/levels/Level2_2.h"

#include "server/ActionEventHandler.h"
#include "server/GameController.h"
#include "server/ServerDeckPool.h"

void Level2_2::Pack2_2::listen() {
    m_controller->handler->registerEvent<server::FightStartEvent>(this);
}

void Level2_2::Pack2_2::onGameEnded() {
    // Without a controller there is no handler to unregister from.
    if (m_controller) m_controller->handler->unregisterEvent<server::FightStartEvent>(this);
}

void Level2_2::Pack2_2::onEventCallBack(server::FightStartEvent& e) {
    if (e.getRound() == 2) m_controller->minorPool->CreateCardIntoDeck(true, {"V_YanBao", "V_YanBao"});
}
