// Chapter 1's shipped levels played from their map as a player would, through the real windows and the
// event system, against the single-player server on a free port: 1-1 won with every wait of its
// tutorial met in order, its reward and its map; 1-3 lost, with its lose lines, none of its after-battle
// lines and the main menu; 1-6 won twice, the guided tour over the menus once, ending in the card editor
// with the overlay idle, and no tour the second time.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "OverlayWait.h"
#include "ShippedLevels.h"
#include "StoryEndToEndFixture.h"
#include "TutorialPlayer.h"
#include "menus/CardEditMenu.h"
#include "menus/MainMenu.h"
#include "menus/MenuWindows.h"
#include "menus/common/MenusCommonRegistry.h"

namespace storytest {
namespace {

// Only a guard against a hang: a level takes a few thousand frames.
constexpr int kFrames = 100000;

class Chapter1EndToEnd : public StoryEndToEnd {
  protected:
    bool fixtureLevel() const override { return false; }
    void SetUp() override {
        StoryEndToEnd::SetUp();
        registerMenusCommonClasses();
        connectMenuWindows();  // the menus the story shows and the guided tour walks
    }
    void TearDown() override {
        // Every main-thread step of the tutorials found the window or object it names.
        EXPECT_EQ(logText().find("overlay step: no"), std::string::npos) << logText();
        EXPECT_EQ(engineErrors(), 0);
        StoryEndToEnd::TearDown();
    }
    // Plays with the tutorial's player until done() holds; notes every line the story window and the
    // overlay showed.
    bool play(TutorialPlayer& tutorial, const std::function<bool()>& done) {
        StoryResponder r(*eng);
        r.player = [&] { return tutorial(); };
        const bool ok = r.playUntil(
            [&] {
                note(storyLines, ui().FindWindow<StoryDialogue>() ? story()->m_textDialogue->text : "");
                note(overlayLines, ui().FindWindow<Dialogue>() ? ui().FindWindow<Dialogue>()->line() : "");
                return done();
            },
            kFrames);
        trail = r.trail + " | " + tutorial.trail;
        if (!ok && !overlayLines.empty()) trail += " | last overlay line: " + overlayLines.back();
        if (!ok) {
            trail += " | waits:";
            for (auto& w : tutorial.waits) trail += " " + w;
        }
        return ok;
    }
    static void note(std::vector<std::string>& lines, const std::string& line) {
        if (!line.empty() && (lines.empty() || lines.back() != line)) lines.push_back(line);
    }
    StoryDialogue* story() { return ui().FindWindow<StoryDialogue>(); }
    static bool seen(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The waits of a level file's in-battle script, in order, as the tutorial's player writes them.
    static std::vector<std::string> waitsOf(const LevelData& d) {
        std::vector<std::string> out;
        using O = LevelData::OverlayOp;
        for (const O& op : d.battle) {
            if (op.kind == O::WaitMessage) out.push_back(op.text);
            if (op.kind == O::WaitRoundEnd) out.push_back("Controller|type:roundEnd");
            if (op.kind == O::WaitSystemEvent) out.push_back(windowWaitLine(op.event, op.text));
        }
        return out;
    }
    bool levelOpen(const char* name) {
        return GameDatabase::checkLevelUnlocked(GameDatabase::LoadLevel(name).LevelID);
    }

    std::vector<std::string> storyLines, overlayLines;
};

TEST_F(Chapter1EndToEnd, Level1_1IsWonWithEveryWaitOfItsTutorialMet) {
    start("Level1_1");
    TutorialPlayer tutorial(*eng);
    ASSERT_TRUE(play(tutorial, [&] { return storySettled() && shows<LevelChooseInC1>(); })) << trail << "\n"
                                                                                            << logText();
    EXPECT_EQ(client::ClientController::isWin.load(), 1);
    EXPECT_EQ(tutorial.waits, waitsOf(*shipped::level("Level1_1"))) << trail;
    EXPECT_NE(tutorial.trail.find('h'), std::string::npos);  // healed through the detail window
    // The skill icon stayed hidden for the whole battle (the player uses it whenever it shows), also
    // after the fight's end enabled the button again.
    EXPECT_EQ(tutorial.trail.find('k'), std::string::npos);
    EXPECT_NE(trail.find('g'), std::string::npos);  // the reward window, tapped through
    EXPECT_TRUE(levelOpen("Level1_2"));
    EXPECT_TRUE(seen(overlayLines, "好想念艾琳导师，还有以前一起训练的伙伴们啊。"));  // the win lines
    EXPECT_TRUE(seen(storyLines, "[月] 这些星币归我了。你就在这里好好反省吧。"));     // the scene's end
    EXPECT_EQ(server->matchesStarted(), 1u);
}

TEST_F(Chapter1EndToEnd, Level1_3LostShowsItsLoseLinesAndNoAfterBattleLines) {
    GameDatabase::UnlockLevel("Level1_3");
    start("Level1_3");
    TutorialPlayer tutorial(*eng);
    tutorial.throwBattle = true;
    ASSERT_TRUE(play(tutorial, [&] { return storySettled() && shows<MainMenu>(); })) << trail << "\n"
                                                                                     << logText();
    EXPECT_EQ(client::ClientController::isWin.load(), -1);
    EXPECT_EQ(tutorial.waits, waitsOf(*shipped::level("Level1_3"))) << trail;
    EXPECT_TRUE(seen(overlayLines, "啊，失败了呢..."));
    EXPECT_TRUE(seen(overlayLines, "没关系，重整旗鼓，再来一次。"));
    EXPECT_TRUE(seen(storyLines, "[耀] 小心，准备战斗！"));                 // the last line before it
    EXPECT_FALSE(seen(storyLines, "[耀] 你是什么人？为什么要袭击我们？"));  // the first after a win
    EXPECT_FALSE(shows<LevelChooseInC1>());
    EXPECT_FALSE(levelOpen("Level1_4"));
    EXPECT_EQ(trail.find('g'), std::string::npos);
}

TEST_F(Chapter1EndToEnd, Level1_6WonTwiceRunsTheGuidedTourOnce) {
    GameDatabase::UnlockLevel("Level1_6");
    start("Level1_6");
    TutorialPlayer first(*eng);
    Dialogue* overlay = ui().GetWindow<Dialogue>();
    ASSERT_TRUE(play(first, [&] { return storySettled() && shows<CardEditMenu>() && !overlay->playing(); }))
        << trail << "\n"
        << logText();
    EXPECT_EQ(client::ClientController::isWin.load(), 1);
    EXPECT_TRUE(levelOpen("Level2_1"));
    EXPECT_TRUE(GameDatabase::checkChapterUnlocked(GameDatabase::LoadChapter("Chapter2")->ID));
    EXPECT_TRUE(seen(storyLines, "[耀] 我们一定会完成您的使命。"));  // the after-battle lines
    // The tour: the hero chooser opened from the deck list, then the card editor on the new deck.
    const std::vector<std::string> tourWaits = {"OnWindowShow UserChooser", "OnWindowShow CardEditMenu"};
    ASSERT_GE(first.waits.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(first.waits.end() - 2, first.waits.end()), tourWaits);
    EXPECT_TRUE(seen(overlayLines, "选择完记得点击这里的【保存】哦。"));
    EXPECT_FALSE(overlay->m_btnBlocker->node()->activeSelf());

    // Again, from the map: won, and no tour.
    ui().HideAll();
    overlayLines.clear();
    start("Level1_6");
    TutorialPlayer second(*eng);
    ASSERT_TRUE(play(second, [&] { return storySettled() && shows<MainMenu>() && !overlay->playing(); }))
        << trail << "\n"
        << logText();
    EXPECT_EQ(client::ClientController::isWin.load(), 1);
    EXPECT_EQ(second.waits, waitsOf(*shipped::level("Level1_6")));
    EXPECT_FALSE(seen(overlayLines, "月，来这里看看。"));
    EXPECT_FALSE(shows<CardEditMenu>());
    EXPECT_EQ(server->matchesStarted(), 2u);
}

}  // namespace
}  // namespace storytest
