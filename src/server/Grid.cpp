/*
 * Turns a player's "Attach" request into a card standing on a cell. Every cell hears the request;
 * the one whose side and coordinates match checks the phase and the card, then setMinor does the
 * move and tells both players. The checks on unlocking, phase and ownership sit in
 * onMessageReceived, so code that calls setMinor directly bypasses them.
 */
#include "server/Grid.h"

#include "net/Protocol.h"
#include "server/ActionController.h"
#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGrid.h"
#include "server/Wire.h"

namespace server {

Grid::Grid(GamingBoard* board, int x, int y, bool isP1)
    : m_x(x), m_y(y), m_isP1(isP1), m_board(board), m_controller(board->getController()) {
    m_controller->registerMessageListener(this);
}

bool Grid::setMinor(Minor* m) {
    if (!m || !m_controller) return false;
    Grid* old = m->getOnGrid();
    if (old) {
        if (m_minor) {
            Minor* displaced = m_minor;
            // With A on (1, 1) moving to B's cell (1, 2), both cells are emptied first. B then
            // finds (1, 1) free in the nested call, and A is placed here below.
            kickMinor();
            old->kickMinor();
            old->setMinor(displaced);
        } else {
            old->kickMinor();
        }
    } else if (m_minor) {
        // A card from off the board cannot displace another; refusing here, before the charge,
        // costs no coins.
        return false;
    }
    // A level 3 card from the deck asks for a change of -3 coins; if that is refused, the cell
    // stays empty.
    if (m->GetMinorStatus() == MinorStatus::Deck &&
        !m_controller->coinManager->changeCoin(m->getIsRed(), -m->getLevel()))
        return false;
    // Cell and card point at each other before the message and onAttach, so the hook sees the
    // finished placement.
    m_minor = m;
    m->setOnGrid(static_cast<ServerGrid*>(this));
    m_controller->SendToAll(attachMessage(m, m_controller->actionController->isFighting()));
    onAttach();
    return true;
}

Message Grid::attachMessage(const Minor* m, bool show) const {
    Message a;
    a.setIdentity(proto::id::Attach);
    a.add(proto::key::X, m_x)
        .add(proto::key::Y, m_y)
        .add(proto::key::Uuid, m->getUniqueId())
        .add(proto::key::Show, show);
    a.setIsP1(m_isP1);
    return a;
}

void Grid::kickMinor() {
    if (!m_minor) return;
    // The hook runs while m_minor is still set, so it can reach the leaving card.
    onUnAttach();
    m_minor = nullptr;
}

// With the controller gone, setMinor and onMessageReceived return at once.
void Grid::destroy() {
    m_board = nullptr;
    m_controller = nullptr;
    m_minor = nullptr;
}

void Grid::onMessageReceived(const Message& message) {
    if (!isEnabled || !m_controller) return;
    int x = wire::intOf(message, proto::key::X);
    int y = wire::intOf(message, proto::key::Y);
    if (message.getIsP1() != m_isP1 || x != m_x || y != m_y) return;
    // The board is frozen while a fight runs (from "roundStart" to "roundEnd").
    if (m_controller->phase() != GameController::Phase::Preparation) return;
    Minor* card = m_controller->minorPool->getMinor(message.get(proto::key::Uuid).value_or(""));
    if (!card || card->getIsRed() != m_isP1) return;
    // An escorted card stays where its level put it: neither moved nor displaced by a swap.
    if (card->isEscorted() || (m_minor && m_minor->isEscorted())) return;
    // A card from the deck only when it is one of the side's current offers.
    if (card->GetMinorStatus() == MinorStatus::Deck && !m_controller->minorPool->isInShop(card, m_isP1))
        return;
    setMinor(card);
}

}  // namespace server
