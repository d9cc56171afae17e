#pragma once
// A player of chapter 1's tutorials through the engine's pointer events, for the story responder's
// player hook: keyed on what the overlay awaits and on the controls the tutorial shows, it drags an
// offer onto the awaited cell, opens and closes a card's detail window, protects and unprotects, heals
// a card to the awaited health, brings its coins to the awaited value (buying, healing, selling), and
// between waits plays freely with what is shown (the hero's global skill, the dearest offers it can pay
// for, heals), leaving the ready button to the responder. Over the menus it walks the guided tour (the
// new-deck button, a hero in the chooser). It never acts while the overlay's blocker is up, a fight
// plays or the display queue runs.
//
// It writes down each wait the overlay arms, in order, as "Attach|x:1,y:1" or "OnWindowShow
// InformationCard", so that a test can compare them with the level file's.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../../client/BattleScreen.h"
#include "OverlayWait.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "menus/DeckEditMenu.h"
#include "menus/UserChooser.h"
#include "story/Dialogue.h"
#include "story/DialogueQueue.h"
#include "ui/UIManager.h"

namespace storytest {

class TutorialPlayer {
  public:
    explicit TutorialPlayer(engine::Engine& e) : eng_(e), hand_(e) {}

    // Once the tutorial has reached its game's end, sell every card and buy nothing (a level lost).
    bool throwBattle = false;
    // The waits the overlay armed, in order.
    std::vector<std::string> waits;
    // What it did: p placed, d details opened, c closed, s protect, h heal, x sold, k skill, n new deck,
    // u hero chosen.
    std::string trail;

    // The responder's hook: true when it acted this frame.
    bool operator()() {
        using namespace clienttest::screen;
        Dialogue* overlay = UIManager::Instance().FindWindow<Dialogue>();
        const OverlayWait wait(overlay);
        note(wait);
        if (overlay && overlay->IsShowing() && overlay->m_btnBlocker->node()->activeSelf()) return false;
        if (wait.window("UserChooser")) return newDeck();
        if (wait.window("CardEditMenu")) return chooseHero();
        switch (phase()) {
            case Phase::Elsewhere:
                return false;
            case Phase::Settling:
                return true;  // the ready button waits too
            case Phase::Still:
                break;
        }
        newRound();
        if (wait.window("InformationCard"))
            return wait.window("InformationCard", true) ? openOwn() : closeDetails();
        if (wait.message("Attach")) return place(wait.number("x"), wait.number("y"));
        if (wait.message("Minor", "Safe")) return protect(wait.text("count") == "True");
        if (wait.message("Minor", "update")) return healTo(wait.number("health"));
        if (wait.message("GameData", "coin")) return coinsTo(wait.number("value"));
        if (wait.roundEnd()) return freePlay();
        if (wait.message()) return false;
        // Between two steps of the tutorial the screen is left alone; once it is over, free play.
        const DialogueQueue::Task* head = DialogueQueue::Instance().head();
        const bool over = !overlay || !overlay->playing() || (head && head->gameEnd);
        if (!over) return false;
        return throwBattle ? sellAll() : freePlay();
    }

  private:
    void note(const OverlayWait& wait) {
        const std::string line = wait.line();
        if (!line.empty() && line != armed_) waits.push_back(line);
        armed_ = line;
    }
    // A new round: the skill and the heals are its own again.
    void newRound() {
        if (client::ChessBoard::inst()->round() == round_) return;
        round_ = client::ChessBoard::inst()->round();
        skillUsed_ = false;
        heals_.clear();
    }

    // --- the detail window ---
    // The detail window open on that card, settled; opens it when it is not (false then).
    bool detailsOn(client::Minor* card) {
        client::InformationCard* w = clienttest::screen::details();
        if (w && w->shownCard() == card->currentData() && w->actionsShown())
            return ++openFrames_ >= 20;  // it plays in
        if (w) {
            closeDetails();
            return false;
        }
        hand_.openDetails(card);
        openFrames_ = 0;
        trail += 'd';
        return false;
    }
    // Presses an action button of the detail window on the card, opening it first.
    bool press(client::Minor* card, const char* button, char what) {
        if (!detailsOn(card)) return true;
        engine::Node* b =
            clienttest::screen::details()->instance()->find(std::string("Pic/m_goAlter/") + button);
        if (!clienttest::screen::shown(b)) return false;
        hand_.click(b);
        trail += what;
        return true;
    }
    bool openOwn() {
        if (clienttest::screen::details()) return closeDetails();  // a new opening is awaited
        client::Minor* card = hand_.ownCard();
        if (!card) return false;
        hand_.openDetails(card);
        trail += 'd';
        return true;
    }
    // True while the window is on screen (pressed once, then let go out).
    bool closeDetails() {
        if (clienttest::screen::detailsClosing()) return true;
        if (!hand_.closeDetails()) return false;
        trail += 'c';
        return true;
    }

    // --- the tutorial's asks ---
    // The dearest offer it can pay for onto an own cell.
    bool buy(int x, int y, int budget) {
        client::Minor* offer = hand_.dearestOffer(budget);
        if (!offer || !hand_.buy(offer, x, y)) return false;
        trail += 'p';
        return true;
    }
    bool place(int x, int y) {
        return !clienttest::screen::onCell(x, y) && buy(x, y, clienttest::screen::coins());
    }
    bool protect(bool on) {
        auto cards = clienttest::screen::ownCards();
        if (cards.empty()) return false;
        client::Minor* target = nullptr;
        for (client::Minor* c : cards)
            if (c->protectedShown() != on && !target) target = c;
        return press(target ? target : cards.front(), "m_btnSafe", 's');
    }
    bool healTo(int health) {
        using clienttest::screen::coins;
        for (client::Minor* c : clienttest::screen::ownCards()) {
            const int now = c->currentHealth(), full = c->maxHealth();
            if (now < health && full >= health && ((health - now) % 2 == 0 || full == health) && coins() > 0)
                return press(c, "m_btnHeal", 'h');
        }
        return false;
    }
    bool coinsTo(int target) {
        using namespace clienttest::screen;
        if (coins() <= target) {
            auto cards = ownCards();
            if (cards.empty()) return false;
            std::stable_sort(cards.begin(), cards.end(),
                             [](auto* a, auto* b) { return price(a) < price(b); });
            return press(cards.front(), "m_btnSell", 'x');
        }
        if (details()) return closeDetails();
        if (client::ChessGrid* g = freeCell(); g && buy(g->x, g->y, coins() - target)) return true;
        for (client::Minor* c : ownCards())
            if (c->currentHealth() < c->maxHealth()) return press(c, "m_btnHeal", 'h');
        return false;
    }

    // --- between the asks ---
    // The hero's global skill once a round, the dearest offers it can pay for onto free cells (the detail
    // window closed first), then heals: each hurt card at most twice a round (a heal the server refuses
    // changes nothing here).
    bool freePlay() {
        using namespace clienttest::screen;
        client::SkillController* power = skillUsed_ ? nullptr : globalPower();
        client::ChessGrid* free = freeCell();
        client::Minor* affordable = hand_.dearestOffer(coins());
        if (power || (free && affordable)) {
            if (details()) return closeDetails();
            if (power) {
                skillUsed_ = true;
                hand_.click(power->node());
                trail += 'k';
                return true;
            }
            return buy(free->x, free->y, coins());
        }
        auto* w = UIManager::Instance().FindWindow<client::InformationCard>();
        if (w && coins() > 0 && shown(w->instance()->find("Pic/m_goAlter/m_btnHeal")))
            for (client::Minor* c : ownCards())
                if (c->currentHealth() < c->maxHealth() && heals_[c->uuid()] < 2) {
                    if (!detailsOn(c)) return true;
                    ++heals_[c->uuid()];
                    return press(c, "m_btnHeal", 'h');
                }
        if (details()) return closeDetails();
        return false;
    }
    bool sellAll() {
        auto cards = clienttest::screen::ownCards();
        if (cards.empty()) return closeDetails();
        return press(cards.front(), "m_btnSell", 'x');
    }

    // --- the guided tour ---
    bool newDeck() {
        auto* list = uitest::showing<DeckEditMenu>();
        if (!list || uitest::showing<UserChooser>()) return false;
        hand_.click(list->m_btnNewDeck->node());
        trail += 'n';
        return true;
    }
    bool chooseHero() {
        auto* chooser = uitest::showing<UserChooser>();
        if (!chooser) return false;
        eng_.runFixedSteps(15);  // it opens
        hand_.click(chooser->elements[0]->node());
        hand_.click(chooser->m_btnStart->node());
        trail += 'u';
        return true;
    }

    engine::Engine& eng_;
    clienttest::screen::Hand hand_;
    std::string armed_;
    int round_ = -1;
    bool skillUsed_ = false;
    int openFrames_ = 0;
    std::map<std::string, int> heals_;  // heals pressed this round, by card
};

}  // namespace storytest
