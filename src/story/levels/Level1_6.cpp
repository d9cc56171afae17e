/*
 * Listens for finished fights and has the card pool create one card in the opponent's deck after
 * each, whatever the round.
 */
#include "story/levels/Level1_6.h"

#include "server/ActionEventHandler.h"
#include "server/GameController.h"
#include "server/ServerDeckPool.h"

void Level1_6::Pack1_6::listen() {
    m_controller->handler->registerEvent<server::FightFinishEvent>(this);
}

void Level1_6::Pack1_6::onEventCallBack(server::FightFinishEvent&) {
    m_controller->minorPool->CreateCardIntoDeck(false, {"Lv1_6_AnYingMoDian"});
}
