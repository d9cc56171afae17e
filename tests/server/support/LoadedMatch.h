#pragma once
// A match that has finished loading (round 1, nothing placed), for tests of single rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MatchHarness.h"
#include "net/Message.h"
#include "server/ActionController.h"
#include "server/ActionEventHandler.h"
#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/GameLoader.h"
#include "server/GamingBoard.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGameDataManager.h"
#include "server/Wire.h"

class LoadedMatch : public ::testing::Test {
  protected:
    // Each side's deck: two of each test card.
    static std::vector<std::string> deck() {
        return harness::repeat({"T_Fighter", "T_Brute", "T_Striker", "T_Cycler", "T_Pacifist", "T_Faulty"},
                               2);
    }
    virtual harness::Options options() {
        harness::Options o;
        o.seed = 11;
        o.deck1 = deck();
        o.deck2 = deck();
        o.hero1 = "T_Hero";
        return o;
    }
    void SetUp() override {
        h = std::make_unique<harness::MatchHarness>(options());
        h->c1->autoPlay = false;
        if (h->c2) h->c2->autoPlay = false;
        h->start();
        h->run([&] { return h->game->isGameStarted(); });
        ASSERT_TRUE(h->game->isGameStarted());
        g = h->game.get();
    }

    // The first card of that class in the side's deck that is not on the board yet.
    server::Minor* card(bool p1, const std::string& cls) {
        for (server::Minor* m : g->minorPool->getDeck(p1))
            if (m->A_name() == cls && m->GetMinorStatus() == server::MinorStatus::Deck) return m;
        return nullptr;
    }
    // Puts a card of that class straight on cell (x, y) of its side (unlocking the cell, paying for it).
    server::Minor* place(bool p1, const std::string& cls, int x, int y) {
        server::Minor* m = card(p1, cls);
        EXPECT_NE(m, nullptr) << cls;
        g->board->getGrid(x, y, p1)->enable();
        g->coinManager->changeCoin(p1, m->getLevel());
        EXPECT_TRUE(g->board->getGrid(x, y, p1)->setMinor(m));
        return m;
    }
    std::vector<std::string>& got(bool p1) { return p1 ? h->c1->received : h->c2->received; }
    void clearGot() {
        h->c1->received.clear();
        if (h->c2) h->c2->received.clear();
    }
    // Whether a text P1 received contains the pattern.
    bool saw(const std::string& pattern, bool p1 = true) {
        Message p(pattern);
        return std::any_of(got(p1).begin(), got(p1).end(), [&](const std::string& t) {
            return t.find('$') != std::string::npos && Message(t).Contains(p);
        });
    }
    int count(const std::string& pattern, bool p1 = true) {
        Message p(pattern);
        return static_cast<int>(std::count_if(got(p1).begin(), got(p1).end(), [&](const std::string& t) {
            return t.find('$') != std::string::npos && Message(t).Contains(p);
        }));
    }
    // A request from a person, as its client would write it.
    void send(bool p1, const std::string& text) { (p1 ? h->c1 : h->c2)->player->onBytes(text + "$"); }

    std::unique_ptr<harness::MatchHarness> h;
    server::GameController* g = nullptr;
};
