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
#include "engine/Input.h"
#include "menus/DeckEditMenu.h"
#include "menus/UserChooser.h"
#include "net/Message.h"
#include "story/Dialogue.h"
#include "ui/UIManager.h"

namespace storytest {

class TutorialPlayer {
  public:
    explicit TutorialPlayer(engine::Engine& e) : eng_(e) {}

    // Once the tutorial has reached its game's end, sell every card and buy nothing (a level lost).
    bool throwBattle = false;
    // The waits the overlay armed, in order.
    std::vector<std::string> waits;
    // What it did: p placed, d details opened, c closed, s protect, h heal, x sold, k skill, n new deck,
    // u hero chosen.
    std::string trail;

    // The responder's hook: true when it acted this frame.
    bool operator()() {
        auto& ui = UIManager::Instance();
        Dialogue* overlay = ui.FindWindow<Dialogue>();
        const Dialogue::Awaited a = overlay ? overlay->awaited() : Dialogue::Awaited{};
        note(a);
        if (overlay && overlay->IsShowing() && overlay->m_btnBlocker->node()->activeSelf()) return false;
        if (a.kind == Dialogue::Awaited::Event && a.window == "UserChooser") return newDeck();
        if (a.kind == Dialogue::Awaited::Event && a.window == "CardEditMenu") return chooseHero();
        switch (preparation()) {
            case Screen::Elsewhere:
                return false;
            case Screen::Settling:
                return true;  // the ready button waits too
            case Screen::Still:
                break;
        }
        if (a.kind == Dialogue::Awaited::Event && a.window == "InformationCard")
            return a.event == EventCenter::UI_EVENT::OnWindowShow ? openOwn() : closeDetails();
        const DialogueQueue::Task* head = DialogueQueue::Instance().head();
        const bool over = !overlay || !overlay->playing() || (head && head->gameEnd);
        if (a.kind == Dialogue::Awaited::Message) {
            const Message m(a.pattern);
            const std::string id = m.getIdentity(), type = m.get("type").value_or("");
            if (id == "Attach") return place(std::stoi(*m.get("x")), std::stoi(*m.get("y")));
            if (id == "Minor" && type == "Safe") return protect(m.get("count") == "True");
            if (id == "Minor" && type == "update") return healTo(std::stoi(*m.get("health")));
            if (id == "GameData" && type == "coin") return coinsTo(std::stoi(*m.get("value")));
            if (id == "Controller" && type == "roundEnd") return freePlay();
            return false;
        }
        // Between two steps of the tutorial the screen is left alone; once it is over, free play.
        if (!over) return false;
        return throwBattle ? sellAll() : freePlay();
    }

  private:
    template <class W>
    static W* showing() {
        W* w = UIManager::Instance().FindWindow<W>();
        return w && w->IsShowing() ? w : nullptr;
    }
    static bool shown(const engine::Node* n) { return n && n->localScale().x > 0; }
    void click(engine::Vec2 p) {
        eng_.input().pointerMoveCanvas(p);
        eng_.runFrames(1);
        eng_.input().pointerPressCanvas(p);
        eng_.runFrames(1);
        eng_.input().pointerReleaseCanvas(p);
        eng_.runFrames(1);
    }
    void click(engine::Node* n) { click(n->worldRect().center()); }
    void drag(engine::Vec2 from, engine::Vec2 to) {
        eng_.input().pointerPressCanvas(from);
        eng_.runFrames(1);
        for (int i = 1; i <= 6; ++i) {
            eng_.input().pointerMoveCanvas(from + (to - from) * (i / 6.0));
            eng_.runFrames(1);
        }
        eng_.runFrames(4);
        eng_.input().pointerReleaseCanvas(to);
        eng_.runFrames(1);
    }

    void note(const Dialogue::Awaited& a) {
        std::string key;
        if (a.kind == Dialogue::Awaited::Message) key = a.pattern.substr(0, a.pattern.find('$'));
        if (a.kind == Dialogue::Awaited::Event)
            key = std::string(a.event == EventCenter::UI_EVENT::OnWindowShow ? "OnWindowShow "
                                                                             : "OnWindowHide ") +
                  a.window;
        if (!key.empty() && key != armed_) waits.push_back(key);
        armed_ = key;
    }

    // Preparation on screen and still (no fight, the display queue run down, the shop strip open, no
    // card gliding back from a drag); settling (the queue still runs, a card still glides); or something
    // else on screen (a fight, the result window, another screen).
    enum class Screen { Elsewhere, Settling, Still };
    Screen preparation() {
        auto* hud = showing<client::UIInGame>();
        auto* board = client::ChessBoard::inst();
        auto* pool = client::MinorPool::minorPool();
        if (!hud || !board || !pool || client::ChessBoard::isFighting() ||
            hud->m_goTimer->anchoredPosition() != client::UIInGame::kTimerBetweenFights ||
            showing<client::GameEnd>())
            return Screen::Elsewhere;
        if (!client::GameQueue::Instance().isClear() || !pool->open()) return Screen::Settling;
        if (board->round() != round_) {
            round_ = board->round();
            skillUsed_ = false;
            heals_.clear();
        }
        for (client::Minor* c : own())
            if (c->holdOff() > 0 || c->isDragging()) return Screen::Settling;
        return Screen::Still;
    }
    std::vector<client::Minor*> own() const {
        std::vector<client::Minor*> out;
        for (client::ChessGrid* g : client::ChessBoard::inst()->GetGridsOnOneSide(true))
            if (g->minor && !g->minor->destroyed()) out.push_back(g->minor);
        return out;
    }
    client::Minor* onCell(int x, int y) const {
        return client::ChessBoard::inst()->getGrid(x, y, true)->minor;
    }
    static int coins() { return client::GameDataManager::Instance().p1Coin; }
    static int price(const client::Minor* c) { return c->currentData() ? c->currentData()->Level() : 99; }
    static engine::Vec2 cell(int x, int y) { return {-(x * 200.0 - 50), (2 - y) * 270.0}; }

    // --- the detail window ---
    client::InformationCard* details() { return showing<client::InformationCard>(); }
    // The detail window open on that card, settled; opens it when it is not (false then).
    bool detailsOn(client::Minor* card) {
        client::InformationCard* w = details();
        if (w && w->shownCard() == card->currentData() && w->actionsShown()) {
            if (++openFrames_ < 20) return false;  // it plays in
            return true;
        }
        if (w) {
            closeDetails();
            return false;
        }
        click(card->node()->worldRect().center());
        openFrames_ = 0;
        trail += 'd';
        return false;
    }
    // Presses an action button of the detail window on the card, opening it first.
    bool press(client::Minor* card, const char* button, char what) {
        if (!detailsOn(card)) return true;
        engine::Node* b = details()->instance()->find(std::string("Pic/m_goAlter/") + button);
        if (!shown(b)) return false;
        click(b);
        trail += what;
        return true;
    }
    bool openOwn() {
        if (details()) return closeDetails();  // a new opening is awaited
        client::Minor* card = onCell(1, 1);
        if (!card) {
            auto cards = own();
            if (cards.empty()) return false;
            card = cards.front();
        }
        click(card->node()->worldRect().center());
        trail += 'd';
        return true;
    }
    bool closeDetails() {
        client::InformationCard* w = details();
        if (!w) return false;
        click(w->m_btnBack->node());
        trail += 'c';
        return true;
    }

    // --- the tutorial's asks ---
    // The offers still in the shop (the strip keeps a bought card among its offers until the next round).
    static std::vector<client::Minor*> offers() {
        std::vector<client::Minor*> out;
        for (client::Minor* o : client::MinorPool::minorPool()->inShop())
            if (!o->attached()) out.push_back(o);
        return out;
    }
    // The dearest offer it can pay for onto an own cell.
    bool buy(int x, int y, int budget) {
        auto offers = this->offers();
        std::stable_sort(offers.begin(), offers.end(), [](auto* a, auto* b) { return price(a) > price(b); });
        for (client::Minor* o : offers)
            if (price(o) <= budget) {
                drag(o->node()->worldPosition().xy(), cell(x, y));
                trail += 'p';
                return true;
            }
        return false;
    }
    bool place(int x, int y) { return !onCell(x, y) && buy(x, y, coins()); }
    bool protect(bool on) {
        auto cards = own();
        if (cards.empty()) return false;
        client::Minor* target = nullptr;
        for (client::Minor* c : cards)
            if (c->protectedShown() != on && !target) target = c;
        return press(target ? target : cards.front(), "m_btnSafe", 's');
    }
    bool healTo(int health) {
        for (client::Minor* c : own()) {
            const int now = c->currentHealth(), full = c->maxHealth();
            if (now < health && full >= health && ((health - now) % 2 == 0 || full == health) && coins() > 0)
                return press(c, "m_btnHeal", 'h');
        }
        return false;
    }
    bool coinsTo(int target) {
        if (coins() <= target) {
            auto cards = own();
            if (cards.empty()) return false;
            std::stable_sort(cards.begin(), cards.end(),
                             [](auto* a, auto* b) { return price(a) < price(b); });
            return press(cards.front(), "m_btnSell", 'x');
        }
        if (details()) return closeDetails();
        for (client::ChessGrid* g : client::ChessBoard::inst()->GetGridsOnOneSide(true))
            if (g->enabled() && !g->minor && buy(g->x, g->y, coins() - target)) return true;
        for (client::Minor* c : own())
            if (c->currentHealth() < c->maxHealth()) return press(c, "m_btnHeal", 'h');
        return false;
    }

    // --- between the asks ---
    // The hero's global skill once a round, the dearest offers it can pay for onto free cells (the detail
    // window closed first), then heals: each hurt card at most twice a round (a heal the server refuses
    // changes nothing here).
    bool freePlay() {
        auto* hud = showing<client::UIInGame>();
        client::SkillController* skill = client::SkillController::skillController();
        const bool wantSkill = !skillUsed_ && shown(hud->m_goSkillIcon) && skill && skill->usable() &&
                               skill->skillType() != client::SkillController::SkillType::Singleminor;
        client::ChessGrid* free = nullptr;
        for (client::ChessGrid* g : client::ChessBoard::inst()->GetGridsOnOneSide(true))
            if (g->enabled() && !g->minor && !free) free = g;
        bool affordable = false;
        for (client::Minor* o : offers()) affordable |= price(o) <= coins();
        if (wantSkill || (free && affordable)) {
            if (details()) return closeDetails();
            if (wantSkill) {
                skillUsed_ = true;
                click(hud->m_goSkillIcon);
                trail += 'k';
                return true;
            }
            return buy(free->x, free->y, coins());
        }
        auto* w = UIManager::Instance().FindWindow<client::InformationCard>();
        if (w && coins() > 0 && shown(w->instance()->find("Pic/m_goAlter/m_btnHeal")))
            for (client::Minor* c : own())
                if (c->currentHealth() < c->maxHealth() && heals_[c->uuid()] < 2) {
                    if (!detailsOn(c)) return true;
                    ++heals_[c->uuid()];
                    return press(c, "m_btnHeal", 'h');
                }
        if (details()) return closeDetails();
        return false;
    }
    bool sellAll() {
        auto cards = own();
        if (cards.empty()) return details() ? closeDetails() : false;
        return press(cards.front(), "m_btnSell", 'x');
    }

    // --- the guided tour ---
    bool newDeck() {
        auto* list = showing<DeckEditMenu>();
        if (!list || showing<UserChooser>()) return false;
        click(list->m_btnNewDeck->node());
        trail += 'n';
        return true;
    }
    bool chooseHero() {
        auto* chooser = showing<UserChooser>();
        if (!chooser) return false;
        eng_.runFixedSteps(15);  // it opens
        click(chooser->elements[0]->node());
        click(chooser->m_btnStart->node());
        trail += 'u';
        return true;
    }

    engine::Engine& eng_;
    std::string armed_;
    int round_ = -1;
    bool skillUsed_ = false;
    int openFrames_ = 0;
    std::map<std::string, int> heals_;  // heals pressed this round, by card
};

}  // namespace storytest
