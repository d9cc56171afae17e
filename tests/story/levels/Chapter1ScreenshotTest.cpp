// Level 1-1's tutorial over the battle screen, drawn under SDL's offscreen driver: its in-battle script
// from the shipped level file, tapped through its opening lines to its first highlight, the player's
// board, with the ready area and both skill icons hidden by its first main-thread step.

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "../../ui/ScreenshotFixture.h"
#include "BattleFixture.h"
#include "client/UIInGame.h"
#include "core/Singleton.h"
#include "engine/Controls.h"
#include "story/Dialogue.h"
#include "story/DialogueQueue.h"
#include "story/levels/StoryLevel.h"

namespace storytest {
namespace {

class Chapter1Screenshot : public uitest::ScreenshotTest<clienttest::BattleTest> {
  protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        Singleton<DialogueQueue>::Reset();
    }
    void TearDown() override {
        Singleton<DialogueQueue>::Reset();
        ScreenshotTest::TearDown();
    }
    static std::shared_ptr<const LevelData> shipped(const std::string& level) {
        std::ifstream in(std::filesystem::path(QUORVANE_ASSETS_DIR) / "Story" / (level + ".json"));
        return std::make_shared<const LevelData>(parseLevelData(nlohmann::json::parse(in), level));
    }
};

TEST_F(Chapter1Screenshot, Level1_1sFirstHighlightFramesThePlayersBoard) {
    enterBattle();
    tell(
        "GameData|type:pack,user1:The_Yue,user2:I_DiJieShiZhe,health1:15,health2:3,gamemode:0,"
        "SE:NormalForest-AppleForest-ShrubForest-FireTree-ParasiticVine-IcyTree-AshForest-NormalMountain-"
        "IcyMountain,isP1:True");
    drainQueue();
    auto level = shipped("Level1_1");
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
