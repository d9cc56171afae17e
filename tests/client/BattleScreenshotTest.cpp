// The battle scene in preparation drawn under SDL's offscreen driver: both boards with their terrain
// names, the heads-up display, the round text; the PNGs stay in the build tree's "screenshots" folder.

#include "../ui/ScreenshotFixture.h"
#include "BattleFixture.h"
#include "client/ChessGrid.h"
#include "client/UIInGame.h"
#include "ui/UIManager.h"

namespace clienttest {
namespace {

using BattleScreenshot = uitest::ScreenshotTest<BattleTest>;

TEST_F(BattleScreenshot, PreparationWithTerrainAndHeadsUpDisplay) {
    enterBattle();
    tell(
        "GameData|type:pack,user1:The_Light,user2:The_White,health1:20,health2:15,gamemode:0,"
        "SE:NormalForest-AppleForest-ShrubForest-FireTree-ParasiticVine-IcyTree-AshForest-NormalMountain-"
        "IcyMountain,isP1:True");
    tell("GameData|type:coin,value:3,isP1:True");
    for (const char* cell : {"x:1,y:1", "x:1,y:2", "x:1,y:3"})
        tell(std::string("env|type:enable,") + cell + ",isP1:True");
    drainQueue();
    eng->runFrames(30);
    take("client_battle_preparation", 5);
    EXPECT_EQ(engineErrors(), 0);
}

}  // namespace
}  // namespace clienttest
