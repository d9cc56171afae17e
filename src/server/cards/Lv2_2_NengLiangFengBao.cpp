/*
 * Reacts to damage events naming this card by summoning a linked body onto its own side, at most
 * one per event.
 */
#include "server/cards/Lv2_2_NengLiangFengBao.h"

#include "server/GamingBoard.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGrid.h"
#include "server/cards/Lv2_2_NengLiangTi.h"

namespace server {

void Lv2_2_NengLiangFengBao::onEventCallBack(MinorDamagedEvent& e) {
    GamingBoard* b = board();
    if (e.getMinor() != this || !b) return;
    for (ServerGrid* cell : b->getOneSideGirds(isRed)) {
        // Locked or occupied cells are passed over: with the first locked and the second taken,
        // the third gets the body.
        if (!cell->getIsEnabled() || cell->getMinor()) continue;
        auto* body = dynamic_cast<Lv2_2_NengLiangTi*>(
            controller->minorPool->summonSpecificCard("Lv2_2_NengLiangTi", isRed));
        if (!body) return;
        // The link is set before the body enters the board, so it already knows its storm there.
        body->linkTo(this);
        cell->setMinor(body);
        return;
    }
}

void Lv2_2_NengLiangFengBao::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, 1}, {0.1f, Action(cell)}});
}

}  // namespace server
