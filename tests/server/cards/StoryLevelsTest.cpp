// The story battles, played from their shipped level files with their real rule packs and the shipped
// rows: each level's computer opponent (deck, life and hero), its terrain group and its rules, against a
// scripted player with the level's fixed deck (chapter 1) or a plain deck of the collection by chapter 2
// (later levels). Every battle must end, and the simple scripted player must win some of them, so that a
// person can win each level. (Chapter 1's tutorials are walked, wait by wait, by the story's tests.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "MatchHarness.h"
#include "ShippedLevels.h"
#include "ShippedMatch.h"
#include "data/TempDataFolder.h"
#include "server/CardRegistry.h"
#include "server/CardRows.h"
#include "server/GameController.h"
#include "server/GameLoader.h"
#include "server/GamePacks.h"

namespace {

using namespace server;

constexpr int kSeeds = 24;
constexpr int kMaxRounds = 60;

struct Outcome {
    int wins = 0, rounds = 0, mostRounds = 0;
};

// One battle set-up: the opponent record and a new pack for each battle.
struct Battle {
    const char* name;
    std::function<AIEnemy()> opponent;
    std::function<std::shared_ptr<GamePacks>()> pack;
    std::vector<std::string> playerDeck;
    std::string playerHero;
    bool heroSkill = false;  // the player uses the hero's global skill at the end of each turn
};

Outcome play(const Battle& level, const cardtest::ShippedNumbers& numbers) {
    Outcome out;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        harness::Options o;
        o.seed = seed;
        o.againstBot = true;
        o.deck1 = level.playerDeck.empty() ? shipped::collectionDeck() : level.playerDeck;
        o.hero1 = level.playerHero;
        harness::MatchHarness h(o);
        if (level.heroSkill) h.c1->skillUses = 99;
        auto pack = level.pack();
        cardtest::startShipped(h, numbers, pack, level.opponent(), 50'000'000);
        const std::string what = std::string(level.name) + " seed " + std::to_string(seed);
        EXPECT_TRUE(h.run([&] { return h.c1->finalSeen || h.c1->roundEnds > kMaxRounds; }, 2'000'000))
            << what;
        EXPECT_FALSE(h.clock->overran()) << what << ": a fight did not end";
        EXPECT_TRUE(h.c1->finalSeen) << what << ": no result after " << h.c1->roundEnds << " rounds";
        for (const auto& m : h.c1->received)
            if (m.find("finalEnd:win") != std::string::npos) ++out.wins;
        out.rounds += h.c1->roundEnds;
        out.mostRounds = std::max(out.mostRounds, h.c1->roundEnds);
        h.closeFrom(true);
        h.run();
    }
    return out;
}

void report(const char* name, const Outcome& o) {
    std::printf("%s: %d of %d won, %d rounds (at most %d)\n", name, o.wins, kSeeds, o.rounds, o.mostRounds);
}

// The levels played from their shipped files with their real rule packs: the opponent record and the
// pack's terrain, lives, heroes, set-up and event rules.
class ShippedStoryLevels : public ::testing::TestWithParam<shipped::Level> {};

TEST_P(ShippedStoryLevels, EveryBattleEndsAndTheScriptedPlayerWinsSome) {
    TempDataFolder data;
    const cardtest::ShippedNumbers numbers;
    const shipped::Level& level = GetParam();
    auto d = shipped::level(level.name);
    // A fixed deck plays without a hero of the player's (the pack sets it); a chosen deck with The_Light.
    Battle b{level.name,
             [d] { return shipped::opponent(*d); },
             [d, &level] { return std::shared_ptr<GamePacks>(level.pack(d)); },
             d->deck.value_or(std::vector<std::string>{}),
             d->deck ? "" : "The_Light",
             level.heroSkill};
    const Outcome o = play(b, numbers);
    report(level.name, o);
    EXPECT_GE(o.wins, kSeeds / 8) << level.name << " is too hard for the scripted player";
}

INSTANTIATE_TEST_SUITE_P(ChapterOne, ShippedStoryLevels, ::testing::ValuesIn(shipped::chapterOne()),
                         [](const ::testing::TestParamInfo<shipped::Level>& i) {
                             return std::string(i.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(Packs, ShippedStoryLevels, ::testing::ValuesIn(shipped::chapterTwo()),
                         [](const ::testing::TestParamInfo<shipped::Level>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
