#include <gtest/gtest.h>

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
    h.pack->onLoaded = [group, seed](server::GameController& g) {
        auto terrain = server::TerrainRegistry::game();
        auto rows = terrain->rowsOfGroup(group);
        engine::Random pick(seed);
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y) {
                const std::string cls =
                    "SE_" + rows[static_cast<size_t>(pick.Next(static_cast<int>(rows.size())))];
                g.board->getGrid(x, y, true)->setEnvironment(terrain->create(cls));
                g.board->getGrid(x, y, false)->setEnvironment(terrain->create(cls));
            }
    };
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
