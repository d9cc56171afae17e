#pragma once
// The battle screen as a player reads it between fights (the phase, own cards and free cells, the
// shop's offers and their prices, the coins, the hero's power) and a player's hand on it through the
// engine's pointer events (a card dragged onto a cell, the detail window opened and closed, the hero's
// power and the ready button pressed): one set of board queries and moves for every test that plays a
// battle with the mouse.

#include <string>
#include <utility>
#include <vector>

#include "../ui/Pointer.h"
#include "client/ChessBoard.h"
#include "client/ChessGrid.h"
#include "client/GameDataManager.h"
#include "client/GameEnd.h"
#include "client/GameQueue.h"
#include "client/InformationCard.h"
#include "client/Minor.h"
#include "client/MinorPool.h"
#include "client/SkillController.h"
#include "client/UIInGame.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Engine.h"

namespace clienttest::screen {

// Where a node stands on the canvas.
inline engine::Vec2 where(const engine::Node* n) {
    return n->worldPosition().xy();
}
inline engine::Vec2 where(const client::Minor* card) {
    return where(card->node());
}
// The player's own cell (x, y) on the canvas.
inline engine::Vec2 cell(int x, int y) {
    return where(client::ChessBoard::inst()->getGrid(x, y, true)->node());
}

inline bool shown(const engine::Node* n) {
    return n && n->localScale().x > 0;
}
inline int coins() {
    return client::GameDataManager::Instance().p1Coin;
}
// A card's price (its level); a card without data is beyond any purse.
inline int price(const client::Minor* c) {
    return c->currentData() ? c->currentData()->Level() : 99;
}
inline client::InformationCard* details() {
    return uitest::showing<client::InformationCard>();
}
// The detail window still on screen, on its way out.
inline bool detailsClosing() {
    client::InformationCard* w = details();
    return w && w->m_animator && !w->m_animator->getBool("toshow");
}
// A card dragged with the mouse onto a canvas point, slowly enough for the cell under it to notice.
inline void drag(engine::Engine& e, const client::Minor* card, engine::Vec2 to,
                 const uitest::Frame& frame = {}) {
    uitest::gesture(e, where(card), to, 6, 4, frame);
}

// The battle screen's phase for a player's move: preparation on screen and still (no fight, the
// display queue run down, the shop strip open, no own card in its hold-off or being dragged);
// settling (the queue still runs, the strip still opens, a card still glides); or something else on
// screen (a fight, the result window, another screen).
enum class Phase { Elsewhere, Settling, Still };

// The own cells, front column first.
inline std::vector<client::ChessGrid*> ownCells() {
    std::vector<client::ChessGrid*> out;
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            if (client::ChessGrid* g = client::ChessBoard::inst()->getGrid(x, y, true)) out.push_back(g);
    return out;
}
// The own cards on the board, front column first.
inline std::vector<client::Minor*> ownCards() {
    std::vector<client::Minor*> out;
    for (client::ChessGrid* g : ownCells())
        if (g->minor && !g->minor->destroyed()) out.push_back(g->minor);
    return out;
}

inline Phase phase() {
    auto* hud = uitest::showing<client::UIInGame>();
    auto* board = client::ChessBoard::inst();
    auto* shop = client::MinorPool::minorPool();
    if (!hud || !board || !shop || client::ChessBoard::isFighting() ||
        hud->m_goTimer->anchoredPosition() != client::UIInGame::kTimerBetweenFights ||
        uitest::showing<client::GameEnd>())
        return Phase::Elsewhere;
    if (!client::GameQueue::Instance().isClear() || !shop->open()) return Phase::Settling;
    for (client::Minor* c : ownCards())
        if (c->holdOff() > 0 || c->isDragging()) return Phase::Settling;
    return Phase::Still;
}

// The card on the own cell (x, y), or none.
inline client::Minor* onCell(int x, int y) {
    client::ChessGrid* g = client::ChessBoard::inst()->getGrid(x, y, true);
    return g ? g->minor : nullptr;
}
// The first free own cell that takes a card, front column first.
inline client::ChessGrid* freeCell() {
    for (client::ChessGrid* g : ownCells())
        if (g->enabled() && !g->minor) return g;
    return nullptr;
}

// The hero's power when a click on its icon would use it (its icon on screen, the button enabled, and
// a global skill with uses left, or none read yet: the pointer's arrival reads it), else none.
inline client::SkillController* globalPower() {
    using Type = client::SkillController::SkillType;
    auto* hud = uitest::showing<client::UIInGame>();
    client::SkillController* skill = client::SkillController::skillController();
    if (!hud || !skill || !shown(hud->m_goSkillIcon) || !skill->usable() || !skill->canUse) return nullptr;
    if (skill->skill() && (skill->skillType() != Type::Allminor || skill->usesLeft() <= 0)) return nullptr;
    return skill;
}
// The ready button, while its timer panel shows.
inline engine::Button* readyButton() {
    auto* hud = uitest::showing<client::UIInGame>();
    return hud && shown(hud->m_goTimer) ? hud->m_btnReadyForFight : nullptr;
}

// A player's hand on the battle screen, each of its frames the engine's or the given one's.
class Hand {
  public:
    explicit Hand(engine::Engine& e, uitest::Frame frame = {}) : eng_(e), frame_(std::move(frame)) {}

    void click(engine::Vec2 p) { uitest::click(eng_, p, frame_); }
    void click(const engine::Node* n) { uitest::click(eng_, n, frame_); }
    void drag(const client::Minor* card, engine::Vec2 to) { screen::drag(eng_, card, to, frame_); }
    // Whether the pointer at the card's centre would reach it (the overlay's bubble may lie over it).
    bool reaches(const client::Minor* card) const { return uitest::reaches(eng_, card->node(), where(card)); }

    // The offers still in the strip (a bought card stays among them until the next round) that the
    // pointer reaches.
    std::vector<client::Minor*> offers() const {
        std::vector<client::Minor*> out;
        for (client::Minor* o : client::MinorPool::minorPool()->inShop())
            if (o->currentData() && !o->attached() && reaches(o)) out.push_back(o);
        return out;
    }
    // The cheapest of them, or none.
    client::Minor* cheapestOffer() const {
        client::Minor* best = nullptr;
        for (client::Minor* o : offers())
            if (!best || price(o) < price(best)) best = o;
        return best;
    }
    // The dearest of them within the budget, or none.
    client::Minor* dearestOffer(int budget) const {
        client::Minor* best = nullptr;
        for (client::Minor* o : offers())
            if (price(o) <= budget && (!best || price(o) > price(best))) best = o;
        return best;
    }
    // Buys an offer by a drag onto the own cell (x, y) and remembers the card (ownCard); false when
    // there is no such cell.
    bool buy(client::Minor* offer, int x, int y) {
        if (!client::ChessBoard::inst()->getGrid(x, y, true)) return false;
        drag(offer, cell(x, y));
        lastBought_ = offer->uuid();
        return true;
    }
    // The card it bought last, while it stands on an own cell and takes the pointer; else the first own
    // card that does; else none.
    client::Minor* ownCard() const {
        if (client::Minor* c = client::Minor::getMinorChess(lastBought_);
            c && c->attached() && c->side() && !c->destroyed() && reaches(c))
            return c;
        for (client::Minor* c : ownCards())
            if (reaches(c)) return c;
        return nullptr;
    }

    // The detail window by a tap on the card.
    void openDetails(const client::Minor* card) { click(where(card)); }
    // The detail window's back button, pressed once (a press while it closes could land on what lies
    // under it once it has gone); false when the window is not on screen.
    bool closeDetails() {
        client::InformationCard* w = details();
        if (!w) return false;
        if (!detailsClosing()) click(w->m_btnBack->node());
        return true;
    }

  private:
    engine::Engine& eng_;
    uitest::Frame frame_;
    std::string lastBought_;
};

}  // namespace clienttest::screen
