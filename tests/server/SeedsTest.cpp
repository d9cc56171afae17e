#include <gtest/gtest.h>

#include "LoadedMatch.h"

namespace {

// Many seeds, both kinds of match: each ends with a final result within the clock's limit, and
// closing it leaves nothing behind.
TEST(ManySeeds, EveryMatchEndsAndIsReleased) {
    const size_t live = server::GameController::liveMatchCount();
    const int freeIds = server::IdPool::cards().freeCount();
    for (bool bot : {false, true}) {
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            harness::Options o;
            o.seed = seed;
            o.againstBot = bot;
            o.deck1 = harness::repeat({"T_Brute", "T_Fighter", "T_Striker", "T_Cycler"}, 6);
            o.deck2 = harness::repeat({"T_Fighter", "T_Pacifist", "T_Striker"}, 8);
            harness::MatchHarness h(o);
            h.start();
            ASSERT_TRUE(h.playToEnd()) << "seed " << seed << (bot ? " against the computer side" : "");
            ASSERT_FALSE(h.clock->overran()) << "seed " << seed;
            h.closeFrom(true);
            h.run();
            ASSERT_TRUE(h.game->isDestroyed());
        }
    }
    EXPECT_EQ(server::GameController::liveMatchCount(), live);
    EXPECT_EQ(server::IdPool::cards().freeCount(), freeIds);
}

}  // namespace
