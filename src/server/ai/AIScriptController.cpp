/*
 * Gives a placement script its view of the match, fixed to side P2, and the few actions it may
 * take. Without a game the queries return empty lists or 0.
 */
#include "server/ai/AIScriptController.h"

#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGrid.h"

namespace server {

namespace {
constexpr bool kSide = false;  // P2
}

void AIScriptController::refreshPool() {
    if (m_game) m_game->minorPool->refreshShop(kSide);
}

std::vector<Minor*> AIScriptController::getMinorInShop() const {
    if (!m_game) return {};
    // Returned by value, so the caller's loop is unaffected when the shop's own list changes.
    return m_game->minorPool->getMinorsInShop(kSide);
}

std::vector<ServerGrid*> AIScriptController::getEnableGrids() const {
    std::vector<ServerGrid*> cells;
    if (!m_game) return cells;
    for (ServerGrid* cell : m_game->board->getOneSideGirds(kSide))
        if (cell && cell->getIsEnabled()) cells.push_back(cell);
    return cells;
}

int AIScriptController::getCoin() const {
    return m_game ? m_game->coinManager->getCoin(kSide) : 0;
}

float AIScriptController::getStrength(Minor* card, ServerGrid* cell) const {
    // 0 means the pair cannot be played. The card's level is its price here: 3 coins rule out a
    // level 4 card but allow level 3.
    if (!card || !cell || cell->getMinor() || getCoin() < card->getLevel()) return 0;
    return card->WorthDegree(cell);
}

bool AIScriptController::setMinorOnBoard(Minor* card, ServerGrid* cell) {
    // Checked again because getEnableGrids also lists occupied cells.
    if (!card || !cell || !cell->getIsEnabled() || cell->getMinor()) return false;
    return cell->setMinor(card);
}

}  // namespace server
