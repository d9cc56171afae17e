#include <gtest/gtest.h>

#include "MatchHarness.h"
#include "server/ActionController.h"
#include "server/GamingBoard.h"

namespace {

using harness::MatchHarness;
using harness::Options;

Options twoPeople(uint64_t seed = 7) {
    Options o;
    o.seed = seed;
    o.deck1 = harness::repeat({"T_Brute", "T_Fighter", "T_Striker", "T_Cycler"}, 6);
    o.deck2 = harness::repeat({"T_Fighter", "T_Pacifist", "T_Striker"}, 8);
    return o;
}

TEST(WholeMatch, TwoPeoplePlayFromLoadingToTheFinalResult) {
    MatchHarness h(twoPeople());
    h.start();
    ASSERT_TRUE(h.playToEnd());
    EXPECT_TRUE(h.game->isGameOver());
    EXPECT_GE(h.c1->roundEnds, 2);
    h.closeFrom(true);
    h.run();
    EXPECT_TRUE(h.game->isDestroyed());
    EXPECT_TRUE(h.c1->closeSeen);
    EXPECT_TRUE(h.c2->closeSeen);
}

}  // namespace
