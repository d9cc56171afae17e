// The story window: lines, skip, the battle through the story's services, and how a scene ends.

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "StoryFixture.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "ui/TransitionDoor.h"

namespace storytest {
namespace {

struct StoryWindow : StoryTest {
    void SetUp() override {
        StoryTest::SetUp();
        readyOverlay();
        story = ui().GetWindow<StoryDialogue>();
        ASSERT_NE(story, nullptr);
    }
    std::string shownLine() { return story->m_textDialogue->text; }
    // Taps wait for the curtain to have opened (it takes every tap while it shows).
    void tap(engine::Node* n) {
        ASSERT_TRUE(pumpUntil([&] { return !door()->IsShowing(); }));
        clickNode(n);
    }
    bool lineIs(const std::string& s) {
        return pumpUntil([&] { return shownLine() == s; });
    }
    // The scene has ended and its thread is gone.
    StoryDialogue* story = nullptr;
    Dialogue::Script overlayScript = [](Dialogue& o) { o.waitMessage("Controller|type:roundEnd"); };
};

TEST_F(StoryWindow, SkipPassesTheLinesButNotTheBattleAndAWinGoesOnWithTheStory) {
    std::atomic<int> step{0};
    std::atomic<bool> won{false}, closing{false};
    story->PrepareScript([&](StoryDialogue& s) {
        s.CharacterIntoScene("The_Light", true);
        s.CharacterIntoScene("The_Yue", false);
        s.talk(true, "学院给的星币，你花掉了多少？");
        step = 1;
        s.talk(false, "没剩多少了。");
        step = 2;
        won = s.fight({"The_Yue"}, nullptr, overlayScript, nullptr);
        step = 3;
        s.talk("月", "到手了。");
        step = 4;
        s.ownAction([&] { closing = true; });
    });
    ASSERT_TRUE(story->RunScript());
    ASSERT_TRUE(lineIs("[耀] 学院给的星币，你花掉了多少？"));
    EXPECT_TRUE(pumpUntil([&] { return story->IsShowing(); }));
    EXPECT_EQ(story->m_textName1->text, "耀");
    EXPECT_EQ(story->m_textName2->text, "月");
    EXPECT_EQ(story->m_imgCharacter2->node()->localScale().x, 1);
    EXPECT_EQ(battle.hidden["Toolbar"], 1);
    EXPECT_EQ(battle.hidden["UserInfo"], 1);
    EXPECT_TRUE(ui().FindWindow<BackGround>()->IsShowing());
    eng->runFrames(30);
    EXPECT_EQ(step.load(), 0);  // waits for a tap

    tap(story->m_btnSkip->node());
    ASSERT_TRUE(pumpUntil([&] { return battle.connects.load() == 1; }));
    EXPECT_EQ(step.load(), 2);
    EXPECT_EQ(battle.deck, std::vector<std::string>{"The_Yue"});
    EXPECT_EQ(battle.loads.load(), 1);
    EXPECT_TRUE(battle.hasHook());
    EXPECT_TRUE(overlay()->hasPreparedScript());
    eng->runFrames(30);
    EXPECT_EQ(step.load(), 2);  // the battle blocks the scene

    battle.leaveResult(1);  // the story window comes back behind the curtain
    ASSERT_TRUE(lineIs("[月] 到手了。"));
    EXPECT_TRUE(pumpUntil([&] { return story->IsShowing(); }));
    eng->runFrames(30);
    EXPECT_EQ(step.load(), 3);  // lines wait for taps again
    EXPECT_TRUE(won.load());
    tap(story->m_btnDialogue->node());
    ASSERT_TRUE(sceneEnded());
    EXPECT_TRUE(closing.load());
    EXPECT_EQ(battle.shown["MainMenu"], 1);
    EXPECT_FALSE(story->IsShowing());
    EXPECT_FALSE(ui().FindWindow<BackGround>()->IsShowing());
}

struct UnwonCase {
    const char* name;
    int result;
    bool overlayInterrupted;
};

TEST_F(StoryWindow, ABattleNotWonQuitsTheSceneAndItsRestDoesNothing) {
    // Lost: the overlay may still be showing its lose lines. No result (the hook of a battle that
    // ended without one): the overlay's wait can never end, so it is interrupted.
    for (UnwonCase c : {UnwonCase{"lost", -1, false}, UnwonCase{"no result", 0, true}}) {
        SCOPED_TRACE(c.name);
        battle.shown.clear();
        battle.connects = 0;
        std::atomic<bool> fought{false}, won{true}, after{false}, closing{false};
        story->PrepareScript([&](StoryDialogue& s) {
            won = s.fight(nullptr, overlayScript, nullptr);
            fought = true;
            s.CharacterIntoScene("The_Light", true);
            s.talk(true, "不该出现的一句");
            s.ownAction([&] { closing = true; });
            after = true;
        });
        ASSERT_TRUE(story->RunScript());
        ASSERT_TRUE(pumpUntil([&] { return battle.connects.load() == 1; }));
        ASSERT_TRUE(overlay()->RunScript());  // the battle started: its overlay waits for a round end
        battle.leaveResult(c.result);
        EXPECT_EQ(scriptClock->mainThreadSleeps.load(), 0);  // the hook, on the main thread, does not sleep
        ASSERT_TRUE(sceneEnded());
        EXPECT_TRUE(fought.load());
        EXPECT_FALSE(won.load());
        EXPECT_TRUE(after.load());
        EXPECT_FALSE(closing.load());
        EXPECT_NE(shownLine(), "[耀] 不该出现的一句");
        EXPECT_EQ(battle.shown["MainMenu"], 1);
        EXPECT_FALSE(story->IsShowing());
        EXPECT_EQ(logged("Dialogue interrupt"), c.overlayInterrupted);
        EXPECT_EQ(overlay()->IsShowing(), !c.overlayInterrupted);
        overlay()->Interrupt();
        eng->runFixedSteps(60);
        clearLogs();
    }
}

TEST_F(StoryWindow, ARefusedConnectionEndsTheSceneAndTheNextLevelStarts) {
    battle.onConnect = [] {
        std::thread([] {
            EventCenter::Instance().EventTrigger(EventCenter::MULPLAY_EVENT::ConnectionLost,
                                                 std::string("未找到服务器。"));
        }).join();
    };
    std::atomic<bool> won{true}, closing{false};
    story->PrepareScript([&](StoryDialogue& s) {
        won = s.fight(nullptr, overlayScript, nullptr);
        s.ownAction([&] { closing = true; });
    });
    ASSERT_TRUE(story->RunScript());
    ASSERT_TRUE(sceneEnded());
    EXPECT_FALSE(won.load());
    EXPECT_FALSE(closing.load());
    EXPECT_EQ(battle.shown["MainMenu"], 1);
    EXPECT_FALSE(battle.hasHook());                // no battle will run it
    EXPECT_FALSE(overlay()->hasPreparedScript());  // nor the overlay script that never ran
    EXPECT_FALSE(story->IsShowing());

    std::atomic<bool> next{false};
    battle.onConnect = nullptr;
    story->PrepareScript([&](StoryDialogue&) { next = true; });
    ASSERT_TRUE(story->RunScript());
    EXPECT_TRUE(pumpUntil([&] { return next.load(); }));
    ASSERT_TRUE(sceneEnded());
}

TEST_F(StoryWindow, OneSceneAtATimeAndAScenePreparedMeanwhileRunsNext) {
    std::atomic<int> first{0}, second{0};
    story->PrepareScript([&](StoryDialogue& s) {
        ++first;
        s.talk(true, "等一下");
    });
    EXPECT_TRUE(story->RunScript());
    EXPECT_FALSE(story->RunScript());  // before the worker has even started
    story->PrepareScript([&](StoryDialogue&) { ++second; });
    EXPECT_FALSE(story->RunScript());
    ASSERT_TRUE(lineIs("[] 等一下"));
    tap(story->m_btnBlocker->node());
    ASSERT_TRUE(sceneEnded());
    EXPECT_EQ(first.load(), 1);
    EXPECT_EQ(second.load(), 0);
    ASSERT_TRUE(story->RunScript());
    ASSERT_TRUE(sceneEnded());
    EXPECT_EQ(second.load(), 1);
    EXPECT_FALSE(story->RunScript());  // each prepared scene runs once
    EXPECT_EQ(first.load(), 1);
}

TEST_F(StoryWindow, TheCurtainsOfAWonBattleAndOfTheScenesEndAreBothKept) {
    // The scene ends while the curtain that brings the story back still runs: the return to the
    // main menu waits behind it instead of being dropped.
    story->PrepareScript([&](StoryDialogue& s) { s.fight(nullptr, {}, nullptr); });
    ASSERT_TRUE(story->RunScript());
    ASSERT_TRUE(pumpUntil([&] { return battle.hasHook() && !door()->busy(); }));
    battle.leaveResult(1);
    EXPECT_TRUE(ui().GetWindow<TransitionDoor>()->busy());
    ASSERT_TRUE(sceneEnded());
    EXPECT_EQ(battle.shown["MainMenu"], 1);
    EXPECT_FALSE(story->IsShowing());
}

}  // namespace
}  // namespace storytest
