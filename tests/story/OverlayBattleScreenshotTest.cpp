// The overlay's tutorial highlight over the battle screen in preparation, drawn under SDL's offscreen
// driver: the highlighted board shows brighter than the dimmed screen around it, the speaker and the
// line beside it.

#include "../ui/ScreenshotFixture.h"
#include "BattleFixture.h"
#include "core/Singleton.h"
#include "story/Dialogue.h"
#include "story/DialogueQueue.h"

namespace storytest {
namespace {

class OverlayOverBattle : public uitest::ScreenshotTest<clienttest::BattleTest> {
  protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        Singleton<DialogueQueue>::Reset();
    }
    void TearDown() override {
        Singleton<DialogueQueue>::Reset();
        ScreenshotTest::TearDown();
    }
};

TEST_F(OverlayOverBattle, TheHighlightedBoardShowsBrighterThanTheDimmedScreen) {
    enterBattle();
    tell(
        "GameData|type:pack,user1:The_Yue,user2:I_DiJieShiZhe,health1:15,health2:3,gamemode:0,"
        "SE:NormalForest-AppleForest-ShrubForest-FireTree-ParasiticVine-IcyTree-AshForest-NormalMountain-"
        "IcyMountain,isP1:True");
    drainQueue();
    auto* d = ui().GetWindow<Dialogue>();
    eng->runFixedSteps(42);
    d->PrepareScript([](Dialogue& o) {
        o.moveDialogue(451, -21);
        o.ShowBlocker();
        o.lighting(-675, 411, 635, 862);  // the own board, as Level 1-1's tutorial shows it
        o.ShowDialogue("The_Yue");
        o.talk("这是【战斗区】——随从会被安排到这里参战。");
    });
    ASSERT_TRUE(d->RunScript());
    eng->runFixedSteps(80);
    take("story_overlay_battle", 5);
    // Inside the highlight the board is as bright as it is drawn; the enemy board's top rows beside it
    // (above the bubble) are dimmed.
    const engine::Rect own{-640, 150, 550, 250}, enemy{100, 150, 550, 250};
    EXPECT_GT(brightness(own), 2.5 * brightness(enemy));
    EXPECT_GT(count({-40, -130, 620, 220}, [](SDL_Color c) { return c.r < 90 && c.g < 90 && c.b < 90; }),
              500);
    EXPECT_EQ(engineErrors(), 0);
}

}  // namespace
}  // namespace storytest
