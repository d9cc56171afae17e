/*
 * Gives the blue side one coin after a finished fight whose round is strictly above above_: with
 * 2, round 3 is the first to pay.
 */
#include "story/levels/LateCoinPack.h"

#include "server/ActionEventHandler.h"
#include "server/CoinManager.h"
#include "server/GameController.h"

void LateCoinPack::listen() {
    m_controller->handler->registerEvent<server::FightFinishEvent>(this);
}

void LateCoinPack::onEventCallBack(server::FightFinishEvent& e) {
    if (e.getRound() > above_) m_controller->coinManager->changeBlueCoin(1);
}
