#pragma once
// A player for a story level, keyed on what the story waits for. It taps the story window's line and
// the overlay's bubble when they wait for a tap, picks a deck in the deck chooser (deckSlot), and in
// the battle meets the overlay's wait (Dialogue::awaited()) with the mouse once the overlay leaves the
// screen free:
//   "Attach|x:X,y:Y"                  drags a shop card onto its own cell (X, Y)
//   OnWindowShow "InformationCard"    taps its own card (the one it dragged last, else any) for details
//   OnWindowHide "InformationCard"    presses the detail window's back button
//   "Controller|type:roundEnd"        presses the ready button (a buyer first spends its coins on
//                                     offers, onto free cells, front column first); so too while the
//                                     overlay is idle or waits only for the game's end (a player
//                                     who knows its hero first clicks a global hero power)
// It taps through the reward window and leaves the result window once the overlay has nothing left to
// say. One step a frame, through the event system; after a move on the board it lets the server's
// answer and the card's hold-off pass before the next.

#include <functional>
#include <string>
#include <thread>

#include "StorySettled.h"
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
#include "core/EventCenter.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/EventSystemCore.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "menus/common/DeckChooser.h"
#include "menus/common/GetObject.h"
#include "net/Message.h"
#include "story/Dialogue.h"
#include "story/DialogueQueue.h"
#include "story/StoryDialogue.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"

namespace storytest {

class StoryResponder {
  public:
    // Frames to let pass after a move on the board (the card's hold-off is 30 fixed steps).
    static constexpr int kSettleFrames = 45;
    // Frames a chooser or the detail window is given to open before the player acts on it.
    static constexpr int kOpeningFrames = 30;

    explicit StoryResponder(engine::Engine& e) : eng_(e) {}

    // What it did, for a failure's message: one letter a step (l line, b bubble, k deck picked, s deck
    // started, d card dragged, i details opened, c details closed, p hero power, r ready, g reward,
    // x result left; a player below adds its own).
    std::string trail;
    // A player of what these steps do not cover (a tutorial's battle, the guided tour over the menus):
    // asked each frame once the curtain is open and no line waits for a tap; true when it acted.
    std::function<bool()> player;
    // Spends its coins on offers before each ready (a player out to win), not only when a wait asks.
    bool buysOffers = false;
    // Clicks its hero's power (a global one, used by a click) so many times before each ready.
    int heroPowerClicks = 0;
    // The deck chooser's slot it picks.
    int deckSlot = 0;

    // Plays frames until done() holds (or the guard, only a guard against a hang, runs out); answers
    // done().
    bool playUntil(const std::function<bool()>& done, int guard = 2000000) {
        for (int i = 0; i < guard && !done(); ++i) {
            step();
            eng_.runFrames(1);
            std::this_thread::yield();
        }
        return done();
    }

  private:
    template <class W>
    static W* showing() {
        W* w = UIManager::Instance().FindWindow<W>();
        return w && w->IsShowing() ? w : nullptr;
    }
    void click(engine::Vec2 p) {
        eng_.input().pointerPressCanvas(p);
        eng_.runFrames(1);
        eng_.input().pointerReleaseCanvas(p);
    }
    void click(engine::Node* n) { click(n->worldRect().center()); }
    // Press, moves in steps, a pause over the target (trigger contacts come on the fixed step), release.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        auto& in = eng_.input();
        in.pointerPressCanvas(from);
        eng_.runFrames(1);
        for (int i = 1; i <= 6; ++i) {
            in.pointerMoveCanvas(from + (to - from) * (i / 6.0));
            eng_.runFrames(1);
        }
        eng_.runFrames(4);
        in.pointerReleaseCanvas(to);
        settle_ = kSettleFrames;
    }
    static engine::Vec2 where(const engine::Node* n) { return n->worldPosition().xy(); }

    void step() {
        auto& ui = UIManager::Instance();
        if (TransitionDoor* door = ui.FindWindow<TransitionDoor>(); door && door->IsShowing()) return;
        Dialogue* overlay = ui.FindWindow<Dialogue>();
        if (overlay && overlay->waitingForTap() && overlay->IsShowing()) {
            click(overlay->m_btnTalk->node());
            trail += 'b';
            return;
        }
        if (player && player()) return;
        if (auto* reward = showing<GetObject>()) {
            if (++rewardFrames_ % 40 == 0) {  // each gain plays in before it takes a tap
                click(reward->m_btnContinue->node());
                trail += 'g';
            }
            return;
        }
        if (auto* result = showing<client::GameEnd>()) {
            if (!overlay || !overlay->playing()) {
                click(result->m_btnBack->node());
                trail += 'x';
            }
            return;
        }
        if (auto* hud = showing<client::UIInGame>()) {
            battle(hud, overlay);
            return;
        }
        if (auto* chooser = showing<DeckChooser>()) {
            chooseDeck(chooser);
            return;
        }
        chooserFrames_ = 0;
        if (auto* story = showing<StoryDialogue>();
            story && story->playing.load() && !story->GoOn.load() && !story->m_textDialogue->text.empty()) {
            click(story->m_btnDialogue->node());
            trail += 'l';
        }
    }

    void chooseDeck(DeckChooser* chooser) {
        if (++chooserFrames_ < kOpeningFrames) return;
        if (chooser->sel != deckSlot) {
            if (deckSlot < static_cast<int>(chooser->icons.size())) {
                click(chooser->elements[deckSlot]->node());
                trail += 'k';
            }
        } else if (chooserFrames_ < kStarted) {  // once: then it closes
            click(chooser->m_btnStart->node());
            trail += 's';
            chooserFrames_ = kStarted;
        }
    }

    void battle(client::UIInGame* hud, Dialogue* overlay) {
        auto* details = UIManager::Instance().FindWindow<client::InformationCard>();
        detailFrames_ = details && details->IsShowing() ? detailFrames_ + 1 : 0;
        if (settle_ > 0) {
            --settle_;
            return;
        }
        auto* board = client::ChessBoard::inst();
        auto* shop = client::MinorPool::minorPool();
        if (!board || !shop) return;
        // The blocker takes every tap while it shows: the scripts hide it before a wait for the player.
        if (overlay && overlay->m_btnBlocker->node()->activeSelf()) return;
        if (!client::GameQueue::Instance().isClear() || client::ChessBoard::isFighting()) return;

        const Dialogue::Awaited a = overlay ? overlay->awaited() : Dialogue::Awaited{};
        if (a.kind == Dialogue::Awaited::Message) {
            const Message pattern(a.pattern);
            if (pattern.getIdentity() == "Attach") {
                const int x = std::stoi(pattern.get("x").value_or("1")),
                          y = std::stoi(pattern.get("y").value_or("1"));
                if (client::Minor* card = cheapestOffer(shop)) buyOnto(card, board->getGrid(x, y, true));
                return;
            }
            if (a.pattern.rfind("Controller|type:roundEnd", 0) == 0) ready(hud, board, shop);
            return;
        }
        if (a.kind == Dialogue::Awaited::Event && a.window == "InformationCard") {
            if (a.event == EventCenter::UI_EVENT::OnWindowShow && detailFrames_ == 0) {
                if (client::Minor* card = ownCard(board); card && card->holdOff() == 0) {
                    click(where(card->node()));
                    trail += 'i';
                    settle_ = 10;
                }
            } else if (a.event == EventCenter::UI_EVENT::OnWindowHide && detailFrames_ >= kOpeningFrames) {
                click(details->m_btnBack->node());
                trail += 'c';
                settle_ = 10;
            }
            return;
        }
        // Nothing left to say, or only the game's end awaited: the player plays on.
        const DialogueQueue::Task* head = DialogueQueue::Instance().head();
        if (a.kind == Dialogue::Awaited::None && (!head || head->gameEnd)) ready(hud, board, shop);
    }

    // The ready button, when the screen offers it between fights; a buyer first places what it affords.
    void ready(client::UIInGame* hud, client::ChessBoard* board, client::MinorPool* shop) {
        if (hud->m_goTimer->localScale().x <= 0 ||
            hud->m_goTimer->anchoredPosition() != client::UIInGame::kTimerBetweenFights || !shop->open())
            return;
        using Skill = client::SkillController;
        if (Skill* skill = Skill::skillController();
            skill && heroPowerClicks > 0 && board->round() != powerRound_ && skill->usable() &&
            (!skill->skill() || skill->skillType() == Skill::SkillType::Allminor)) {
            // The hero's power, used by a click (a global one), so many times each preparation.
            if (++powerClicks_ > heroPowerClicks) {
                powerRound_ = board->round();
                powerClicks_ = 0;
            } else {
                click(skill->node());
                trail += 'p';
                settle_ = 10;
                return;
            }
        }
        if (buysOffers) {
            client::Minor* card = cheapestOffer(shop);
            client::ChessGrid* cell = freeCell(board);
            if (card && cell && card->currentData()->Level() <= client::GameDataManager::Instance().p1Coin) {
                buyOnto(card, cell);
                return;
            }
        }
        click(hud->m_btnReadyForFight->node());
        trail += 'r';
        settle_ = 10;
    }
    void buyOnto(client::Minor* card, client::ChessGrid* cell) {
        if (!cell || card->holdOff() > 0) return;
        drag(where(card->node()), where(cell->node()));
        lastPlaced_ = card->uuid();
        trail += 'd';
    }
    // Whether the pointer at the card's centre would reach it (the overlay's bubble may lie over it).
    bool reachable(const client::Minor* card) const {
        engine::Node* hit = eng_.events().raycastScreen(eng_.input().canvasToScreen(where(card->node())));
        for (; hit; hit = hit->parent())
            if (hit == card->node()) return true;
        return false;
    }
    // The cheapest offer still in the strip (a bought card stays in the offer until the next) that the
    // pointer reaches.
    client::Minor* cheapestOffer(client::MinorPool* shop) const {
        client::Minor* best = nullptr;
        for (client::Minor* c : shop->inShop())
            if (c->currentData() && !c->attached() && reachable(c) &&
                (!best || c->currentData()->Level() < best->currentData()->Level()))
                best = c;
        return best;
    }
    static client::ChessGrid* freeCell(client::ChessBoard* board) {
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                if (client::ChessGrid* g = board->getGrid(x, y, true); g && g->enabled() && !g->minor)
                    return g;
        return nullptr;
    }
    // The card it placed last, while it stands on an own cell; else the first own card on the board.
    client::Minor* ownCard(client::ChessBoard* board) const {
        if (client::Minor* c = client::Minor::getMinorChess(lastPlaced_);
            c && c->attached() && c->side() && reachable(c))
            return c;
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                if (client::ChessGrid* g = board->getGrid(x, y, true); g && g->minor && reachable(g->minor))
                    return g->minor;
        return nullptr;
    }

    static constexpr int kStarted = 1 << 20;  // the chooser's frames once its start is pressed
    engine::Engine& eng_;
    int rewardFrames_ = 0, chooserFrames_ = 0, detailFrames_ = 0, settle_ = 0, powerRound_ = 0,
        powerClicks_ = 0;
    std::string lastPlaced_;
};

}  // namespace storytest
