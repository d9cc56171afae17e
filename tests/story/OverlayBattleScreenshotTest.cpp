// The overlay's tutorial highlight over the battle screen in preparation, drawn under SDL's offscreen
// driver: the highlighted board shows brighter than the dimmed screen around it, the speaker and the
// line beside it; and Level 1-1's own tutorial from its shipped file, up to its first highlight.

#include "../ui/ScreenshotFixture.h"
#include "BattleFixture.h"
#include "ShippedLevels.h"
#include "client/MinorPool.h"
#include "client/UIInGame.h"
#include "core/Singleton.h"
#include "engine/Controls.h"
#include "story/Dialogue.h"
#include "story/DialogueQueue.h"
#include "story/levels/StoryLevel.h"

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
    // The battle screen in preparation, as Level 1-1 starts: its one card offered in the shop.
    void preparation() {
        enterBattle();
        tell(shipped::kLevel1_1MatchData);
        drainQueue();
        makeCard("The_Yue", "120", client::MinorPool::minorPool()->node());
        tell("MinorPool|type:shop,list:120,isP1:True");
        eng->runFrames(1);
    }
};

TEST_F(OverlayOverBattle, TheHighlightedBoardShowsBrighterThanTheDimmedScreen) {
    preparation();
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

TEST_F(OverlayOverBattle, Level1_1sTutorialUpToItsFirstHighlightFramesThePlayersBoard) {
    preparation();
    auto level = shipped::level("Level1_1");
    auto* d = ui().GetWindow<Dialogue>();
    eng->runFixedSteps(42);
    d->PrepareScript(StoryLevel::overlayScript(level, &level->battle));
    ASSERT_TRUE(d->RunScript());
    // The opening lines, each tapped once it shows, up to the board's line.
    const std::string boardLine = "这是【战斗区】——随从会被安排到这里参战。";
    for (int taps = 0; d->line() != boardLine; ++taps) {
        ASSERT_LT(taps, 10) << d->line();
        ASSERT_TRUE(pumpUntil([&] { return d->waitingForTap(); }, 2000)) << d->line();
        if (d->line() == boardLine) break;
        click(d->m_btnTalk->node()->worldRect().center());
        eng->runFixedSteps(2);
    }
    eng->runFixedSteps(60);  // the speaker shows in
    auto* hud = ui().FindWindow<client::UIInGame>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->m_goTimer->localScale().x, 0);
    EXPECT_EQ(hud->m_goSkillIcon->localScale().x, 0);
    EXPECT_EQ(hud->m_goEnemySkillIcon->localScale().x, 0);
    take("story_level1_1_first_highlight", 5);
    // The board shows as it is drawn inside the highlight, and dimmed beside it.
    const engine::Rect own{-640, 150, 550, 250}, enemy{100, 150, 550, 250};
    EXPECT_GT(brightness(own), 2.5 * brightness(enemy));
    EXPECT_EQ(engineErrors(), 0);
}

}  // namespace
}  // namespace storytest
