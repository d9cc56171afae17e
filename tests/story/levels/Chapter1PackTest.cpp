// The event rules of chapter 1's rule packs, in whole matches on the server tests' harness (shipped cards,
// rows and terrain; the level's opponent record; the harness's scripted player with the level's deck),
// over several seeds. Probes on the battle event bus read the coins and the opponent's deck just before
// and just after the pack's rule runs.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MatchHarness.h"
#include "ShippedLevels.h"
#include "ShippedMatch.h"
#include "data/TempDataFolder.h"
#include "engine/Resources.h"
#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGameDataManager.h"
#include "server/ai/AIEnemy.h"
#include "story/levels/Level1_2.h"
#include "story/levels/Level1_3.h"
#include "story/levels/Level1_4.h"
#include "story/levels/Level1_5.h"
#include "story/levels/Level1_6.h"
#include "support/TestListeners.h"

namespace storytest {
namespace {

using server::FightFinishEvent;
using server::GameController;

// What one fight's end looked like around the pack's rule.
struct AtFightEnd {
    int round = 0, winner = 0;
    int red = 0, blue = 0;            // coins just before the rule
    int redAfter = 0, blueAfter = 0;  // and just after it
    size_t deck = 0, deckAfter = 0;   // the opponent's deck
};

// What a test adds to a battle: listeners put on the match's bus before it loads (kept for the battle),
// a look once the game has started, and a step just before the pack's rule at every fight's end (a probe
// registered after the pack runs first at its priority).
struct Hooks {
    std::function<void(GameController&, std::vector<std::shared_ptr<void>>& keep)> created;
    std::function<void(GameController&)> started;
    std::function<void(GameController&, int round)> beforeRule;
};

class Chapter1Pack : public ::testing::Test {
  protected:
    // Plays one battle of the level with a new pack of class L.
    template <class L>
    std::vector<AtFightEnd> play(uint64_t seed, const Hooks& hooks = {}) {
        auto d = shipped::level(L::kName);
        harness::Options o;
        o.seed = seed;
        o.againstBot = true;
        o.deck1 = *d->deck;
        harness::MatchHarness h(o);
        cardtest::startShipped(h, numbers, std::make_shared<typename L::Pack>(d), shipped::opponent(*d),
                               50'000'000);
        GameController& g = *h.game;
        std::vector<std::shared_ptr<void>> keep;
        if (hooks.created) hooks.created(g, keep);
        EXPECT_TRUE(h.run([&] { return g.isGameStarted(); }));
        if (hooks.started) hooks.started(g);
        std::vector<AtFightEnd> ends;
        cardtest::OnEvent<FightFinishEvent> before(&g, 5, [&](FightFinishEvent& e) {
            if (hooks.beforeRule) hooks.beforeRule(g, e.getRound());
            ends.push_back({e.getRound(), e.getWinner(), g.coinManager->getRedCoin(),
                            g.coinManager->getBlueCoin(), 0, 0, g.minorPool->getDeck(false).size(), 0});
        });
        cardtest::OnEvent<FightFinishEvent> after(&g, 4, [&](FightFinishEvent&) {
            ends.back().redAfter = g.coinManager->getRedCoin();
            ends.back().blueAfter = g.coinManager->getBlueCoin();
            ends.back().deckAfter = g.minorPool->getDeck(false).size();
        });
        EXPECT_TRUE(h.run([&] { return h.c1->finalSeen; }, 2'000'000)) << L::kName << " seed " << seed;
        h.closeFrom(true);
        h.run();
        keep.clear();
        return ends;
    }

    TempDataFolder data;
    const cardtest::ShippedNumbers numbers;
};

// Coins added by the rule after each fight, by round: {round, player, opponent}.
struct CoinRule {
    int round, red, blue;
};

void expectCoins(const std::vector<AtFightEnd>& ends, const std::vector<CoinRule>& rule) {
    ASSERT_FALSE(ends.empty());
    for (const AtFightEnd& e : ends) {
        int red = 0, blue = 0;
        for (const CoinRule& r : rule)
            if (r.round == e.round) red = r.red, blue = r.blue;
        EXPECT_EQ(e.redAfter - e.red, red) << "round " << e.round;
        EXPECT_EQ(e.blueAfter - e.blue, blue) << "round " << e.round;
    }
}

TEST_F(Chapter1Pack, Level1_2GivesCoinsAfterRounds1And2Only) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        auto ends = play<Level1_2>(seed);
        ASSERT_GE(ends.size(), 2u);
        expectCoins(ends, {{1, 0, 10}, {2, 2, 0}});
    }
}

TEST_F(Chapter1Pack, Level1_4GivesTheOpponentACoinAfterRounds2And4) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        auto ends = play<Level1_4>(seed);
        ASSERT_GE(ends.size(), 4u);  // ten health a side: at least four rounds
        expectCoins(ends, {{2, 0, 1}, {4, 0, 1}});
    }
}

TEST_F(Chapter1Pack, Level1_5TakesCoinsFromTheOpponentOnlyWhenItHasThem) {
    // The opponent's coins just before the rule, and what it keeps: 1 after round 1 and 2 after round 2,
    // refused (nothing taken) when it holds fewer.
    struct Case {
        int round, coins, left;
    };
    const Case cases[] = {{1, 0, 0}, {1, 1, 0}, {1, 4, 3}, {2, 1, 1}, {2, 2, 0}, {2, 5, 3}, {3, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("round " + std::to_string(c.round) + " with " + std::to_string(c.coins));
        Hooks set;
        set.beforeRule = [&](GameController& g, int round) {
            if (round == c.round) g.coinManager->blueCoin = c.coins;
        };
        auto ends = play<Level1_5>(7, set);
        ASSERT_GE(ends.size(), static_cast<size_t>(c.round));  // four health: at least three rounds
        EXPECT_EQ(ends[c.round - 1].blueAfter, c.left);
    }
    // Played as it comes, over seeds.
    for (uint64_t seed = 1; seed <= 4; ++seed)
        for (const AtFightEnd& e : play<Level1_5>(seed)) {
            const int take = e.round == 1 ? 1 : e.round == 2 ? 2 : 0;
            EXPECT_EQ(e.blueAfter, e.blue >= take ? e.blue - take : e.blue) << "round " << e.round;
            EXPECT_EQ(e.redAfter, e.red);
        }
}

TEST_F(Chapter1Pack, Level1_5DescribesLife5AndStartsTheOpponentAt4) {
    engine::resources().setRoots(engine::ResourceStore::defaultRoots());
    forgetLevelData();
    Level1_5 icon;
    ASSERT_NE(icon.GetEnemy(), nullptr);
    EXPECT_EQ(icon.GetEnemy()->getLife(), 5);
    int opponent = 0, player = 0;
    Hooks look;
    look.started = [&](GameController& g) {
        opponent = g.dataManager->getHealth(false);
        player = g.dataManager->getHealth(true);
    };
    play<Level1_5>(1, look);
    EXPECT_EQ(opponent, 4);
    EXPECT_EQ(player, 15);
    forgetLevelData();
}

TEST_F(Chapter1Pack, Level1_6AddsADarkGrimoireToTheOpponentsDeckAfterEveryFight) {
    int won = 0, lost = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed)
        for (const AtFightEnd& e : play<Level1_6>(seed)) {
            EXPECT_EQ(e.deckAfter, e.deck + 1) << "round " << e.round;
            won += e.winner == 1;
            lost += e.winner == -1;
        }
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

TEST_F(Chapter1Pack, Level1_3ProtectsTheOpponentsCardsAsTheyEnterAndNotThePlayers) {
    int opponents = 0, players = 0;
    Hooks watch;
    // Put on the bus before the game loads, so that every card is seen; at priority 4 it runs after the
    // pack's rule.
    watch.created = [&](GameController& g, std::vector<std::shared_ptr<void>>& keep) {
        keep.push_back(std::make_shared<cardtest::OnEvent<server::MinorIntoBoardEvent>>(
            &g, 4, [&](server::MinorIntoBoardEvent& e) {
                const server::Minor* m = e.getMinor();
                EXPECT_EQ(m->getIsProtected(), !m->getIsRed()) << m->A_name();
                (m->getIsRed() ? players : opponents) += 1;
            }));
    };
    for (uint64_t seed = 1; seed <= 4; ++seed) play<Level1_3>(seed, watch);
    EXPECT_GT(opponents, 0);
    EXPECT_GT(players, 0);
}

}  // namespace
}  // namespace storytest
