// The tutorials of chapter 1 played on the rules server with the shipped rows, the levels' opponents and
// their real rule packs: over 24 seeds a level, a player who does what each tutorial asks meets every
// wait in order, or the game ends first; no seed stops at a wait it cannot meet. The wins are printed
// (the player must win some, so that a person can win each level).

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Chapter1.h"
#include "ShippedMatch.h"
#include "TutorialWalk.h"
#include "data/TempDataFolder.h"
#include "story/levels/Level1_1.h"
#include "story/levels/Level1_2.h"
#include "story/levels/Level1_3.h"
#include "story/levels/Level1_4.h"
#include "story/levels/Level1_5.h"
#include "story/levels/Level1_6.h"

namespace storytest {
namespace {

struct Chapter1Level {
    const char* name;
    StoryLevel::PackFactory pack;
    int seedsEndingAtTheGameEnd;  // at least this many reach the game-end step
};

void PrintTo(const Chapter1Level& l, std::ostream* os) {
    *os << l.name;
}

template <class L>
std::shared_ptr<StoryPack> packOf(std::shared_ptr<const LevelData> d) {
    return std::make_shared<typename L::Pack>(std::move(d));
}

constexpr int kSeeds = 24;

class TutorialWalk : public ::testing::TestWithParam<Chapter1Level> {};

TEST_P(TutorialWalk, EveryWaitIsMetInOrderOrTheGameEndsFirst) {
    TempDataFolder data;
    const cardtest::ShippedNumbers numbers;
    const Chapter1Level& level = GetParam();
    auto d = shippedLevel(level.name);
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
    EXPECT_GE(atGameEnd, level.seedsEndingAtTheGameEnd);
}

INSTANTIATE_TEST_SUITE_P(Chapter1, TutorialWalk,
                         ::testing::Values(Chapter1Level{"Level1_1", &packOf<Level1_1>, kSeeds},
                                           Chapter1Level{"Level1_2", &packOf<Level1_2>, 1},
                                           Chapter1Level{"Level1_3", &packOf<Level1_3>, 1},
                                           Chapter1Level{"Level1_4", &packOf<Level1_4>, kSeeds},
                                           Chapter1Level{"Level1_5", &packOf<Level1_5>, kSeeds},
                                           Chapter1Level{"Level1_6", &packOf<Level1_6>, kSeeds}),
                         [](const ::testing::TestParamInfo<Chapter1Level>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
}  // namespace storytest
