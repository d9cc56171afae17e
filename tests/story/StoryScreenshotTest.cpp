// The story's screens drawn under SDL's offscreen driver as a player sees them: the story window with
// two characters and a line, the overlay's highlight over the chapter page, the chapter page, and a
// level's description over its map.

#include <atomic>
#include <string>

#include "ScreenshotFixture.h"
#include "StoryFixture.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "story/AllChapters.h"
#include "story/ChooseOneController.h"
#include "story/ChooseOneUI.h"
#include "story/LevelChooseInC1.h"
#include "story/LevelDescription.h"
#include "ui/TransitionDoor.h"

namespace storytest {
namespace {

// Brings a story screen into a steady state, captures it with take(), then counts pixels of a
// colour class inside fixed rectangles. The limits are lower bounds or ratios rather than an exact
// image match, so small drawing differences pass while an absent figure or caption fails. Scripted
// scenes are captured while talk() holds their script, and Continue() releases it afterwards.
struct Shots : uitest::ScreenshotTest<StoryTest> {
    bool curtainOpen() {
        return pumpUntil([&] { return !ui().GetWindow<TransitionDoor>()->busy(); });
    }
    // The channels add up as ints, so the sum cannot wrap: (100, 100, 100) gives 300 and is not
    // bright, (101, 100, 100) is.
    static bool bright(SDL_Color c) { return c.r + c.g + c.b > 300; }
};

TEST_F(Shots, StoryWindowWithTwoCharactersAndAChineseLine) {
    readyOverlay();
    auto* story = ui().GetWindow<StoryDialogue>();
    // Atomic because the script sets it from its own thread while the test reads it here.
    std::atomic<bool> shown{false};
    story->PrepareScript([&](StoryDialogue& s) {
        s.CharacterIntoScene("The_Light", true);
        s.CharacterIntoScene("The_Yue", false);
        s.talk(false, "听说明天城里要铸造一千枚星币，机会难得。");
        shown = true;
    });
    ASSERT_TRUE(story->RunScript());
    // The size is in bytes: four Chinese characters in UTF-8 already make 12, so this waits for
    // text to appear, not for the full line.
    ASSERT_TRUE(pumpUntil([&] { return story->m_textDialogue->text.size() > 10 && story->IsShowing(); }));
    ASSERT_TRUE(curtainOpen());
    // A background fade still running would change the pixels counted below.
    ASSERT_TRUE(pumpUntil([] { return BackGround::fadesRunning() == 0; }));
    take("story_dialogue");
    // Rectangles are x, y, width, height from the lower-left corner with y upwards: this one spans
    // x -780 to -260 and y -120 to 400.
    EXPECT_GT(count({-780, -120, 520, 520}, bright), 2000);  // the left character
    EXPECT_GT(count({260, -120, 520, 520}, bright), 2000);   // the right one
    EXPECT_GT(count({-800, -500, 1600, 200}, white), 800);   // the line in the text box
    EXPECT_GT(count({-720, -280, 320, 60}, gold), 60);       // 耀
    EXPECT_GT(count({400, -280, 320, 60}, gold), 60);        // 月
    EXPECT_GT(count({760, 450, 160, 60}, white), 40);        // 跳过
    // Still false, so talk() has not returned: the line waits for the player.
    EXPECT_FALSE(shown.load());
    story->Continue();
    // The script refers to this test's locals, so its thread must end before they go out of scope.
    ASSERT_TRUE(pumpUntil([] { return StoryDialogue::scriptThreads() == 0; }));
}

TEST_F(Shots, OverlayHighlightIsBrighterInsideOverTheChapterPage) {
    Dialogue* d = readyOverlay();
    ui().ShowWindow<AllChapters>();
    d->PrepareScript([](Dialogue& o) {
        o.moveDialogue(451, -21);
        o.ShowBlocker();
        o.lighting(-720, 380, 380, 400);  // the first chapter's tile
        o.ShowDialogue("The_Yue");
        o.talk("这是【第一章】——点击这里开始你的冒险。");
    });
    ASSERT_TRUE(d->RunScript());
    eng->runFixedSteps(80);
    take("story_overlay");
    // The highlight is given by its top-left corner and covers x -720 to -340, y -20 to 380. The
    // first rectangle lies within it; the second starts at -310, 30 units past its right edge.
    const engine::Rect inside{-700, 40, 340, 300}, beside{-310, 40, 340, 300};  // chapter 1 and chapter 2
    // A locked chapter 2 is already less than half as bright as chapter 1, so a factor of 2 would
    // not show the overlay's effect.
    EXPECT_GT(brightness(inside), 2.5 * brightness(beside));
    // Dark pixels are the bubble's lettering; the next check counts its pale ground in the same
    // rectangle, with blue left free so that a cream tint passes.
    EXPECT_GT(count({-40, -130, 620, 220}, [](SDL_Color c) { return c.r < 90 && c.g < 90 && c.b < 90; }),
              500);
    EXPECT_GT(count({-40, -130, 620, 220}, [](SDL_Color c) { return c.r > 230 && c.g > 220; }), 5000);
    EXPECT_GT(count({-200, -130, 200, 220}, bright), 2000);  // the speaker beside the bubble
    d->Continue();
}

TEST_F(Shots, ChapterPage) {
    ui().ShowWindow<AllChapters>();
    take("story_chapters");
    EXPECT_GT(count({-400, 420, 800, 60}, gold), 300);     // 选择章节
    EXPECT_GT(count({-700, 60, 320, 160}, bright), 5000);  // chapter 1's picture, unlocked
    // Relative, so it holds whatever the picture's own level: if chapter 1 averages 120, chapter 2
    // must stay below 60.
    EXPECT_LT(brightness({-310, 60, 320, 160}), 0.5 * brightness({-700, 60, 320, 160}));  // chapter 2, locked
    EXPECT_GT(count({-700, -30, 320, 60}, white), 100);  // 第一章 清耀城
    EXPECT_GT(count({-930, 430, 200, 80}, white), 40);   // 返回
}

TEST_F(Shots, LevelDescriptionOverTheChapterOneMap) {
    FakeLevel::registerAll();
    ui().ShowWindow<LevelChooseInC1>();
    take("story_map1", 2);
    EXPECT_GT(count({-820, -380, 200, 250}, bright), 2000);  // the first level's icon
    auto* d = ui().GetWindow<LevelDescription>();
    // The icon is looked up in the map's instance, so the map has to be shown first.
    d->setLevel(ui().FindWindow<LevelChooseInC1>()->instance()->find("Level1_1")->getComponent<LevelIcon>());
    ui().ShowWindow<LevelDescription>();
    take("story_description");
    EXPECT_GT(count({-400, 240, 800, 70}, gold), 300);      // 1-1 胜者为王
    EXPECT_GT(count({-90, -110, 560, 300}, white), 1500);   // the description
    EXPECT_GT(count({-460, -90, 260, 260}, bright), 2000);  // the opponent's picture
    EXPECT_GT(count({-110, -300, 600, 100}, [](SDL_Color c) { return c.r > 180 && c.g > 140 && c.b < 80; }),
              2000);
}

TEST_F(Shots, ChooseOneRoundOfASkillBesideCards) {
    // The controller is a singleton that outlives a test; rounds left in it would mix with the one
    // added next.
    Singleton<ChooseOneController>::Reset();
    ChooseOneController::Instance().AddRound(
        {ChooseItem("III_ZuZhouShi", 1), ChooseItem(42, "The_Light", 1), ChooseItem(41, "The_Yue", 1)}, true,
        3);
    ui().ShowWindow<ChooseOneUI>();
    eng->runFrames(2);
    take("story_choose_one_skills");
    EXPECT_EQ(engineErrors(), 0);
}

TEST_F(Shots, ChooseOneRoundOfThreeCards) {
    Singleton<ChooseOneController>::Reset();
    ChooseOneController::Instance().AddRound(
        {ChooseItem("III_ZuZhouShi", 1), ChooseItem("IV_LingHunShuFuZhe", 1), ChooseItem("V_YanBao", 1)},
        true, 3);
    ui().ShowWindow<ChooseOneUI>();
    eng->runFrames(2);
    take("story_choose_one");
    EXPECT_GT(count({-450, 300, 900, 70}, gold), 300);  // 选择一项奖励
    // Each card is counted on its own, so a missing one cannot be made up by its neighbours: x
    // -600 to -240, -180 to 180 and 240 to 600.
    for (int x : {-600, -180, 240})                     // three card faces in a row
        EXPECT_GT(count({static_cast<double>(x), -240, 360, 500}, bright), 3000) << x;
    EXPECT_GT(count({-700, -360, 1400, 60}, [](SDL_Color c) { return c.r > 140 && c.b > 150; }),
              100);  // hint
}

}  // namespace
}  // namespace storytest
