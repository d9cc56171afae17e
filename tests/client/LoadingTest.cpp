// The loading answers of the match data: the deck and hero on request, the pack that lays the
// terrain, each followed by the loading answer.

#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "client/ChessGrid.h"
#include "client/ClientSmallEnv.h"

namespace clienttest {
namespace {

using ::testing::ElementsAre;

// Sends loading messages with tell(), runs the queue with drainQueue(), then compares the peer's
// received answers, the match data and the terrain on both boards. SetUp accepts the peer first,
// because the tests read the answers through it. The table tests run their cases on one fixture,
// so match data and peer carry over from case to case. Each case therefore reads peer.sent() once
// and expects exactly its own messages.
class LoadingTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        peer.accept();
    }
    // The terrain class shown on a cell, or "" for none.
    std::string terrainAt(int x, int y, bool own) {
        // A missing cell and a cell without terrain both give "", so an expected "" does not tell
        // the two apart.
        const client::ChessGrid* g = client::ChessBoard::inst()->getGrid(x, y, own);
        return g && g->environment() ? g->environment()->Name() : "";
    }
    Peer peer;
};

TEST_F(LoadingTest, TheDeckAndTheHeroOnRequest) {
    struct Case {
        const char* name;
        std::optional<std::string> hero;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"with a hero",
         "The_White",
         {"GameData|type:deck,value:I_ShiXiSheng-I_ShiXiSheng-II_TanSuoZhe$",
          "GameData|type:user,value:The_White$", "GameLoad|type:prepared$"}},
        {"a story deck without one",
         std::nullopt,
         {"GameData|type:deck,value:I_ShiXiSheng-I_ShiXiSheng-II_TanSuoZhe$", "GameLoad|type:prepared$"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty third name leaves no gap in the answer: four entries go in and three names
        // come out, joined by dashes.
        matchData().InitData({"I_ShiXiSheng", "I_ShiXiSheng", "", "II_TanSuoZhe"}, c.hero);
        tell("GameData|type:requiredata");
        drainQueue();
        EXPECT_EQ(peer.sent(), c.sent);
        EXPECT_EQ(matchData().p1User(), "");  // sent: the server's value comes with the pack
    }
}

TEST_F(LoadingTest, ThePackLaysItsTerrainAndAnswers) {
    const std::string nine[] = {"NormalForest", "AppleForest",    "ShrubForest",
                                "FireTree",     "ParasiticVine",  "IcyTree",
                                "AshForest",    "NormalMountain", "IcyMountain"};
    // Builds the SE value from the first n names, so names(3) is
    // "NormalForest-AppleForest-ShrubForest" and names(10) ends in "-StoneMountain".
    auto names = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += (i ? "-" : "") + (i < 9 ? nine[i] : std::string("StoneMountain"));
        return s;
    };
    struct Case {
        const char* name;
        std::string se;
        int laidColumns;
    };
    const Case cases[] = {
        {"nine names", names(9), 3},
        {"a tenth is ignored", names(10), 3},
        {"three lay column 1", names(3), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The battle is entered again for each case, as the last one expects columns 2 and 3 empty
        // after earlier cases have filled them.
        enterBattle();
        tell("GameData|type:pack,user1:The_Light,user2:The_White,health1:20,health2:15,gamemode:0,SE:" +
             c.se + ",isP1:True");
        drainQueue();
        EXPECT_EQ(peer.sent(), std::vector<std::string>{"GameLoad|type:prepared$"});
        for (int i = 0; i < 9; ++i) {
            // Names run down a column before the next one starts: i = 5 gives x = 2, y = 3, where
            // IcyTree is expected.
            const int x = i / 3 + 1, y = i % 3 + 1;
            const std::string expect = x <= c.laidColumns ? nine[i] : "";
            EXPECT_EQ(terrainAt(x, y, true), expect) << x << "," << y;
            EXPECT_EQ(terrainAt(x, y, false), expect) << x << "," << y;
        }
        EXPECT_EQ(matchData().p1User(), "The_Light");
        EXPECT_EQ(matchData().p2User, "The_White");
        EXPECT_EQ(matchData().p1Health, 20);
        EXPECT_EQ(matchData().p2Health, 15);
        // The list keeps what the pack named, not what was laid: ten names hold nine dashes, so
        // the size is 10 although nine cells are filled.
        EXPECT_EQ(matchData().se_list.size(),
                  c.se.empty() ? 0u : std::count(c.se.begin(), c.se.end(), '-') + 1u);
    }
}

// A name without a display class is logged; the others are laid and the answer still goes.
TEST_F(LoadingTest, AnUnknownTerrainNameIsLoggedAndTheRestLaid) {
    enterBattle();
    tell(
        "GameData|type:pack,user1:The_Light,user2:The_White,health1:20,health2:20,gamemode:0,"
        "SE:NormalForest-NoSuchLand-ShrubForest,isP1:True");
    drainQueue();
    EXPECT_EQ(peer.sent(), std::vector<std::string>{"GameLoad|type:prepared$"});
    EXPECT_EQ(terrainAt(1, 1, true), "NormalForest");
    // The unknown name still uses up its cell, so ShrubForest stays third at (1, 3) and does not
    // move up.
    EXPECT_EQ(terrainAt(1, 2, true), "");
    EXPECT_EQ(terrainAt(1, 3, false), "ShrubForest");
    EXPECT_EQ(countLogged("terrain \"NoSuchLand\" not laid"), 2);
}

}  // namespace
}  // namespace clienttest
