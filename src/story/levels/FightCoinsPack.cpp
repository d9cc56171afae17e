/*
 * Pays coins when a fight finishes: listen subscribes the pack, and the callback goes through the
 * whole payment table, so overlapping ranges each pay.
 */
#include "story/levels/FightCoinsPack.h"

#include "server/ActionEventHandler.h"
#include "server/CoinManager.h"
#include "server/GameController.h"

void FightCoinsPack::listen() {
    m_controller->handler->registerEvent<server::FightFinishEvent>(this);
}

void FightCoinsPack::onEventCallBack(server::FightFinishEvent& e) {
    // Both ends count: a range of 2 to 2 pays after round 2 alone.
    for (const Payment& p : payments_)
        if (e.getRound() >= p.fromRound && e.getRound() <= p.toRound)
            m_controller->coinManager->changeCoin(p.toPlayer, p.amount);
}
