#include <gtest/gtest.h>

#include "LayTerrain.h"
#include "MatchHarness.h"
#include "data/TempDataFolder.h"
#include "engine/Random.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/terrain/TerrainRegistry.h"

namespace {

// Plays a whole match between two scripted people on the terrain of one group (each cell pair drawn
// from the group's rows, the same class on both sides) and returns what P1 received.
std::vector<std::string> playOn(int group, uint64_t seed) {
    harness::Options o;
    o.seed = seed;
    o.deck1 = o.deck2 = harness::repeat({"T_Fighter", "T_Brute", "T_Striker", "T_Cycler", "T_Pacifist"}, 3);
    harness::MatchHarness h(o);
    h.pack->onLoaded = [group, seed](server::GameController& g) { effects_test::layGroup(g, group, seed); };
    h.start();
    EXPECT_TRUE(h.playToEnd()) << "group " << group;
    return h.c1->received;
}

int countOf(const std::vector<std::string>& texts, const std::string& part) {
    int n = 0;
    for (const auto& t : texts) n += t.find(part) != std::string::npos;
    return n;
}

}  // namespace

TEST(TerrainMatchTest, WholeMatchesOnEveryTerrainGroupEndAndRepeat) {
    TempDataFolder data;
    for (int group = 1; group <= 6; ++group) {
        SCOPED_TRACE(group);
        auto first = playOn(group, 40 + static_cast<uint64_t>(group));
        auto again = playOn(group, 40 + static_cast<uint64_t>(group));
        EXPECT_EQ(first, again);
        EXPECT_GT(countOf(first, "finalEnd"), 0);
        EXPECT_EQ(countOf(first, "createenvironment"), 18);
        EXPECT_GT(countOf(first, "initBuff"), 0);
    }
}
