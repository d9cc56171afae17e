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

#include "../../client/BattleScreen.h"
#include "OverlayWait.h"
#include "StorySettled.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "menus/common/DeckChooser.h"
#include "menus/common/GetObject.h"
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

    explicit StoryResponder(engine::Engine& e) : eng_(e), hand_(e) {}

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
    using Phase = clienttest::screen::Phase;

    void step() {
        using uitest::showing;
        auto& ui = UIManager::Instance();
        if (showing<TransitionDoor>()) return;
        Dialogue* overlay = ui.FindWindow<Dialogue>();
        if (overlay && overlay->waitingForTap() && overlay->IsShowing()) {
            hand_.click(overlay->m_btnTalk->node());
            trail += 'b';
            return;
        }
        if (player && player()) return;
        if (auto* reward = showing<GetObject>()) {
            if (++rewardFrames_ % 40 == 0) {  // each gain plays in before it takes a tap
                hand_.click(reward->m_btnContinue->node());
                trail += 'g';
            }
            return;
        }
        if (auto* result = showing<client::GameEnd>()) {
            if (!overlay || !overlay->playing()) {
                hand_.click(result->m_btnBack->node());
                trail += 'x';
            }
            return;
        }
        if (showing<client::UIInGame>()) {
            battle(overlay);
            return;
        }
        if (auto* chooser = showing<DeckChooser>()) {
            chooseDeck(chooser);
            return;
        }
        chooserFrames_ = 0;
        if (auto* story = showing<StoryDialogue>();
            story && story->playing.load() && !story->GoOn.load() && !story->m_textDialogue->text.empty()) {
            hand_.click(story->m_btnDialogue->node());
            trail += 'l';
        }
    }

    void chooseDeck(DeckChooser* chooser) {
        if (++chooserFrames_ < kOpeningFrames) return;
        if (chooser->sel != deckSlot) {
            if (deckSlot < static_cast<int>(chooser->icons.size())) {
                hand_.click(chooser->elements[deckSlot]->node());
                trail += 'k';
            }
        } else if (chooserFrames_ < kStarted) {  // once: then it closes
            hand_.click(chooser->m_btnStart->node());
            trail += 's';
            chooserFrames_ = kStarted;
        }
    }

    void battle(Dialogue* overlay) {
        using namespace clienttest::screen;
        detailFrames_ = details() ? detailFrames_ + 1 : 0;
        if (settle_ > 0) {
            --settle_;
            return;
        }
        // The blocker takes every tap while it shows: the scripts hide it before a wait for the player.
        if (overlay && overlay->m_btnBlocker->node()->activeSelf()) return;
        if (phase() != Phase::Still) return;

        const OverlayWait wait(overlay);
        if (wait.message("Attach")) {
            if (client::Minor* card = hand_.cheapestOffer())
                buy(card, wait.number("x", 1), wait.number("y", 1));
            return;
        }
        if (wait.roundEnd()) return ready();
        if (wait.window("InformationCard", true)) {
            if (client::Minor* card = hand_.ownCard(); card && detailFrames_ == 0) {
                hand_.openDetails(card);
                trail += 'i';
                settle_ = 10;
            }
        } else if (wait.window("InformationCard", false)) {
            if (detailFrames_ >= kOpeningFrames && !detailsClosing() && hand_.closeDetails()) {
                trail += 'c';
                settle_ = 10;
            }
        }
        // Nothing left to say, or only the game's end awaited: the player plays on.
        const DialogueQueue::Task* head = DialogueQueue::Instance().head();
        if (wait.none() && (!head || head->gameEnd)) ready();
    }

    // The ready button, when the screen offers it between fights; a buyer first places what it affords,
    // a player who knows its hero first uses its power.
    void ready() {
        using namespace clienttest::screen;
        engine::Button* button = readyButton();
        if (!button) return;
        auto* board = client::ChessBoard::inst();
        if (board->round() != powerRound_) {  // so many clicks each preparation
            powerRound_ = board->round();
            powerClicks_ = 0;
        }
        if (powerClicks_ < heroPowerClicks)
            if (client::SkillController* power = globalPower()) {
                ++powerClicks_;
                hand_.click(power->node());
                trail += 'p';
                settle_ = 10;
                return;
            }
        if (buysOffers) {
            client::Minor* card = hand_.cheapestOffer();
            client::ChessGrid* cell = freeCell();
            if (card && cell && price(card) <= coins()) return buy(card, cell->x, cell->y);
        }
        hand_.click(button->node());
        trail += 'r';
        settle_ = 10;
    }
    void buy(client::Minor* card, int x, int y) {
        if (card->holdOff() > 0 || !hand_.buy(card, x, y)) return;
        trail += 'd';
        settle_ = kSettleFrames;
    }

    static constexpr int kStarted = 1 << 20;  // the chooser's frames once its start is pressed
    engine::Engine& eng_;
    clienttest::screen::Hand hand_;
    int rewardFrames_ = 0, chooserFrames_ = 0, detailFrames_ = 0, settle_ = 0, powerRound_ = -1,
        powerClicks_ = 0;
};

}  // namespace storytest
