// The chapter page, the two level maps (their shipped templates, with stand-in level classes) and the
// level description, driven through the event system.

#include <map>
#include <memory>
#include <string>

#include "StoryFixture.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/Registry.h"
#include "engine/Ui.h"
#include "story/AllChapters.h"
#include "story/LevelChooseInC1.h"
#include "story/LevelChooseInC2.h"
#include "story/LevelDescription.h"
#include "story/LevelIcon.h"
#include "ui/TransitionDoor.h"
#include "ui/widgets/AutoFitText.h"

namespace storytest {
namespace {

struct Maps : StoryTest {
    void SetUp() override {
        StoryTest::SetUp();
        FakeLevel::registerAll();
    }
    // Gives null when the map window does not exist or has no instance, so a test can check for a
    // missing icon. A pointer kept from here is good only while that map lives.
    template <class Map>
    engine::Node* icon(const std::string& level) {
        eng->runFrames(1);  // the icons read their rows when the map first runs
        Map* map = ui().FindWindow<Map>();
        return map && map->instance() ? map->instance()->find(level) : nullptr;
    }
    // Dereferences the icon without a check, so the level must be on a map that currently exists.
    template <class Map>
    bool lockShown(const std::string& level) {
        return icon<Map>(level)->find("lock")->activeSelf();
    }
    // The page must have been shown before, since neither the window nor its instance is checked
    // for null.
    engine::Node* tile(const std::string& path) {
        return ui().FindWindow<AllChapters>()->instance()->find(std::string(AllChapters::kPrefix) + path);
    }
    // Press on a node, move the pointer by dx screen pixels, release.
    void drag(engine::Node* n, double dx) {
        // The node's rectangle is in canvas units while the pointer works in screen pixels, so the
        // centre is converted before dx is added.
        const engine::Vec2 p = input().canvasToScreen(n->worldRect().center());
        input().pointerPress(p);
        // A frame after each step keeps press, move and release apart; with dx 0 the gesture is a
        // plain tap.
        eng->runFrames(1);
        input().pointerMove({p.x + dx, p.y});
        eng->runFrames(1);
        input().pointerRelease({p.x + dx, p.y});
        eng->runFrames(1);
    }
    LevelDescription* description() { return ui().FindWindow<LevelDescription>(); }
    // The description may not have been created yet, which counts as not showing.
    bool describing() { return description() && description()->IsShowing(); }
    bool curtainDone() {
        return pumpUntil([&] { return !ui().GetWindow<TransitionDoor>()->busy(); });
    }
};

TEST_F(Maps, ATapOnAnUnlockedIconOpensItsDescriptionAndADragDoesNot) {
    ui().ShowWindow<LevelChooseInC1>();
    engine::Node* first = icon<LevelChooseInC1>("Level1_1");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(lockShown<LevelChooseInC1>("Level1_1"));
    EXPECT_TRUE(lockShown<LevelChooseInC1>("Level1_2"));
    EXPECT_EQ(first->find("Display")->getComponent<engine::Text>()->text, "1-1 胜者为王");
    EXPECT_EQ(spritePath(first->find("icon")->getComponent<engine::Image>()),
              "Image/Characters/I_DiJieShiZhe");

    struct Case {
        double dx;
        bool opens;
    };
    // The limit lies between 99 and 100 pixels: 99 still counts as a tap, 100 is already a drag.
    // The -150 case shows that distance to the left counts too.
    for (Case c : {Case{0, true}, Case{99, true}, Case{100, false}, Case{150, false}, Case{-150, false}}) {
        SCOPED_TRACE(c.dx);
        // A description left open by the previous case would make the next check pass or fail for
        // the wrong reason.
        if (describing()) ui().HideWindow<LevelDescription>();
        drag(first, c.dx);
        EXPECT_EQ(describing(), c.opens);
    }
    drag(icon<LevelChooseInC1>("Level1_2"), 0);  // locked: nothing
    EXPECT_FALSE(describing());

    drag(first, 0);
    // This pointer is used again after the description is closed and reopened below, so hiding
    // must leave the window object alive.
    LevelDescription* d = description();
    ASSERT_TRUE(describing());
    EXPECT_EQ(d->level()->levelName(), "Level1_1");
    EXPECT_EQ(d->m_textLevelName->text, "1-1 胜者为王");
    EXPECT_EQ(d->m_fittextLevelDescription->text(), GameDatabase::LoadLevel("Level1_1").description);
    // The 5 comes from FakeLevel::describeOpponent, which returns {50, 5, {}}.
    EXPECT_EQ(d->m_textOpponentHealth->text, "5");
    EXPECT_EQ(spritePath(d->m_imgOpponentMinor), "Image/Characters/The_Yue");
    clickNode(d->m_btnBack->node());
    EXPECT_FALSE(describing());
    drag(first, 0);
    clickNode(d->m_btnStartFight->node());
    EXPECT_EQ(FakeLevel::starts()["Level1_1"], 1);
    EXPECT_FALSE(describing());
}

TEST_F(Maps, ChapterLocksFollowEveryShowingWhileALiveMapKeepsItsOwn) {
    ui().ShowWindow<AllChapters>();
    EXPECT_FALSE(tile("MainChapter/m_btnChapter1/Lock")->activeSelf());
    EXPECT_TRUE(tile("MainChapter/m_btnChapter2/Lock")->activeSelf());
    EXPECT_FALSE(tile("OtherChapter/m_btnDungeon1/Lock")->activeSelf());
    EXPECT_EQ(tile("MainChapter/m_btnChapter1/Display")->getComponent<engine::Text>()->text, "第一章 清耀城");
    EXPECT_EQ(spritePath(tile("MainChapter/m_btnChapter2/Picture/Image")->getComponent<engine::Image>()),
              "Image/Views/chapter2");
    clickNode(tile("MainChapter/m_btnChapter2"));  // locked: nothing
    EXPECT_TRUE(ui().FindWindow<AllChapters>()->IsShowing());
    // Null rather than hidden: the tap on the locked chapter did not even create the map.
    EXPECT_EQ(ui().FindWindow<LevelChooseInC2>(), nullptr);

    clickNode(tile("MainChapter/m_btnChapter1"));
    EXPECT_FALSE(ui().FindWindow<AllChapters>()->IsShowing());
    ASSERT_TRUE(ui().FindWindow<LevelChooseInC1>()->IsShowing());
    eng->runFrames(1);  // its icons have read their rows
    // Both unlocks happen while the map is alive and its icons have already read their rows, so
    // they show who notices a later change.
    GameDatabase::UnlockChpater("Chapter2");
    GameDatabase::UnlockLevel("Level1_2");
    ui().HideWindow<LevelChooseInC1>();
    ui().ShowWindow<LevelChooseInC1>();
    EXPECT_TRUE(lockShown<LevelChooseInC1>("Level1_2"));  // the state of its creation

    clickNode(ui().FindWindow<LevelChooseInC1>()->m_btnBack->node());  // destroys the map
    EXPECT_EQ(ui().FindWindow<LevelChooseInC1>(), nullptr);
    ASSERT_TRUE(ui().FindWindow<AllChapters>()->IsShowing());
    EXPECT_FALSE(tile("MainChapter/m_btnChapter2/Lock")->activeSelf());
    clickNode(tile("MainChapter/m_btnChapter1"));
    // Leaving by the back button destroyed the old map, so this is a new one whose icons read the
    // unlock made above.
    EXPECT_FALSE(lockShown<LevelChooseInC1>("Level1_2"));
    pressEscape();  // the map's Escape is its back button
    EXPECT_EQ(ui().FindWindow<LevelChooseInC1>(), nullptr);
    clickNode(tile("MainChapter/m_btnChapter2"));
    EXPECT_TRUE(ui().FindWindow<LevelChooseInC2>()->IsShowing());
}

TEST_F(Maps, TheChapter2MapIsBuiltAnewAtEveryShowingAndItsDeadIconsAreNotDescribed) {
    // Unlocked before the map exists, so its first icons already see it.
    GameDatabase::UnlockLevel("Level2_1");
    ui().ShowWindow<LevelChooseInC2>();
    EXPECT_FALSE(lockShown<LevelChooseInC2>("Level2_1"));
    EXPECT_TRUE(lockShown<LevelChooseInC2>("Level2_2"));
    // The second map also carries a level named for chapter 3.
    ASSERT_NE(icon<LevelChooseInC2>("Level3_1"), nullptr);
    drag(icon<LevelChooseInC2>("Level2_1"), 0);
    ASSERT_TRUE(describing());
    ASSERT_NE(description()->level(), nullptr);

    // Changed while the map is still showing, to be seen on the next build.
    GameDatabase::UnlockLevel("Level2_2");
    ui().HideWindow<LevelChooseInC2>();  // destroys itself
    EXPECT_EQ(ui().FindWindow<LevelChooseInC2>(), nullptr);
    eng->runFrames(1);
    // The description outlives the map, and after a frame it reports no level instead of the
    // destroyed icon.
    EXPECT_EQ(description()->level(), nullptr);
    // With no level left, the start button merely closes the description and no start is counted.
    clickNode(description()->m_btnStartFight->node());
    EXPECT_TRUE(FakeLevel::starts().empty());
    EXPECT_FALSE(describing());

    ui().ShowWindow<LevelChooseInC2>();
    EXPECT_FALSE(lockShown<LevelChooseInC2>("Level2_2"));  // fresh icons read the unlocks again
    ui().HideAll();                                        // a battle start
    // HideAll destroys this map just as hiding it alone does.
    EXPECT_EQ(ui().FindWindow<LevelChooseInC2>(), nullptr);
    ui().ShowWindow<LevelChooseInC2>();
    clickNode(ui().FindWindow<LevelChooseInC2>()->m_btnBack->node());
    EXPECT_EQ(ui().FindWindow<LevelChooseInC2>(), nullptr);
    EXPECT_TRUE(ui().FindWindow<AllChapters>()->IsShowing());
}

TEST_F(Maps, TheChapterPagesOtherButtons) {
    // Gets the overlay past its own set-up steps first, so they cannot mix with the checks below.
    readyOverlay();
    ui().ShowWindow<AllChapters>();
    clickNode(tile("MainChapter/m_btnChapter3"));  // locked
    // The same 60 steps that later suffice for the tip to appear, so its absence here means the
    // tap did nothing.
    eng->runFixedSteps(60);
    EXPECT_FALSE(overlay()->IsShowing());
    GameDatabase::UnlockChpater("Chapter3");
    clickNode(tile("MainChapter/m_btnChapter3"));
    eng->runFixedSteps(60);
    // Unlocked, chapter 3 answers with a line on the overlay instead of a map, and the chapter
    // page stays open.
    EXPECT_EQ(overlay()->line(), AllChapters::kChapter3Tip);
    overlay()->Continue();
    eng->runFixedSteps(60);
    EXPECT_TRUE(ui().FindWindow<AllChapters>()->IsShowing());

    clickNode(tile("OtherChapter/m_btnDungeon1"));
    EXPECT_FALSE(ui().FindWindow<AllChapters>()->IsShowing());
    // The dungeon window is opened through the story's services, where the battle double counts
    // each showing by name.
    EXPECT_EQ(battle.shown["TravelChapterUI"], 1);

    ui().ShowWindow<AllChapters>();
    pressEscape();  // as the back button: the menu comes back behind the curtain
    // The windows are checked once the curtain is no longer busy, because the change happens
    // behind it.
    ASSERT_TRUE(curtainDone());
    EXPECT_FALSE(ui().FindWindow<AllChapters>()->IsShowing());
    EXPECT_EQ(battle.shown["Toolbar"], 1);
    EXPECT_EQ(battle.shown["MainMenu"], 1);
}

}  // namespace
}  // namespace storytest
