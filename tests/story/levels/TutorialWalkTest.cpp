// The tutorials of chapter 1 played on the rules server with the shipped rows, the levels' opponents and
// their real rule packs: over 24 seeds a level, a player who does what each tutorial asks meets every
// wait in order, or the game ends first; no seed stops at a wait it cannot meet. The wins are printed
// (the player must win some, so that a person can win each level).

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "ShippedLevels.h"
#include "ShippedMatch.h"
#include "TutorialWalk.h"
#include "data/TempDataFolder.h"

namespace storytest {
namespace {

constexpr int kSeeds = 24;

class TutorialWalk : public ::testing::TestWithParam<shipped::Level> {};

TEST_P(TutorialWalk, EveryWaitIsMetInOrderOrTheGameEndsFirst) {
    TempDataFolder data;
    const cardtest::ShippedNumbers numbers;
    const shipped::Level& level = GetParam();
    auto d = shipped::level(level.name);
    int wins = 0, rounds = 0, atGameEnd = 0;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        WalkOptions o;
        o.seed = seed;
        const WalkOutcome w = walkTutorial(*d, level.pack(d), numbers, o);
        const std::string what =
            std::string(level.name) + " seed " + std::to_string(seed) + " (" + w.trail + ")";
        EXPECT_EQ(w.stuck, "") << what;
        EXPECT_TRUE(w.ended) << what;
        // What the player did met each wait: the opponent's cards (their health, protection, placement)
        // never end one.
        EXPECT_EQ(w.waitsMetByOpponent, 0) << what;
        wins += w.won;
        rounds += w.rounds;
        atGameEnd += w.gameEndReached;
        if (seed == 1)
            std::printf("%s seed 1: %s, waits %d/%d\n", level.name, w.trail.c_str(), w.waitsMet, w.waits);
    }
    std::printf("%s: %d of %d won, %d reached the game-end step, %.1f rounds a battle\n", level.name, wins,
                kSeeds, atGameEnd, double(rounds) / kSeeds);
    EXPECT_GE(wins, kSeeds / 8) << level.name << " is too hard for the tutorial's player";
    // Only 1-2 may end before its script's game-end step: won in two rounds, while it waits for the coins.
    EXPECT_GE(atGameEnd, std::string(level.name) == "Level1_2" ? 1 : kSeeds);
}

INSTANTIATE_TEST_SUITE_P(Chapter1, TutorialWalk, ::testing::ValuesIn(shipped::chapterOne()),
                         [](const ::testing::TestParamInfo<shipped::Level>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
}  // namespace storytest
