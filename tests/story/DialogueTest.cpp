// The overlay's step queue and script operations: timing, waits, the game's end, Escape, interrupts.

#include <string>
#include <vector>

#include "StoryFixture.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "net/Message.h"
#include "ui/widgets/AutoFitText.h"

namespace storytest {
namespace {

struct DialogueTest : StoryTest {
    void receive(const std::string& text) {
        EventCenter::Instance().EventTrigger(EventCenter::GAME_EVENT::RecieveMessage, Message(text));
    }
    void windowShows(const std::string& name) {
        EventCenter::Instance().EventTrigger(EventCenter::UI_EVENT::OnWindowShow, name);
    }
};

// A window below the overlay that counts the Escapes it gets.
class Probe : public UIWindow {
    UI_CLASS(Probe, UIWindow)
  public:
    int SortOrder() const override { return 12; }
    void OnInit(engine::Node*) override {}
    void OnDestroy() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnEscape() override { ++escapes; }
    int escapes = 0;
};

struct TapCase {
    int tapAfterTick;
    int secondLineTick;
};

TEST_F(DialogueTest, LinesShowOnTheFirstTickAndTapsAreTestedEverySixTicks) {
    // The wait is tested on tick 2 and then every 6 ticks; the next line shows 6 ticks after the
    // test that finds the tap.
    for (TapCase c : {TapCase{1, 8}, TapCase{2, 14}, TapCase{7, 14}, TapCase{8, 20}, TapCase{9, 20}}) {
        SCOPED_TRACE(c.tapAfterTick);
        Dialogue* d = readyOverlay();
        ASSERT_FALSE(d->playing());
        d->PrepareScript([](Dialogue& o) {
            o.talk("第一句");
            o.talk("第二句");
        });
        ASSERT_TRUE(d->RunScript());
        EXPECT_TRUE(d->IsShowing());
        for (int tick = 1; tick <= c.secondLineTick; ++tick) {
            eng->runFixedSteps(1);
            if (tick == 1) {
                EXPECT_EQ(d->line(), "第一句");
            }
            if (tick == c.tapAfterTick) d->Continue();
            if (tick == c.secondLineTick - 1) {
                EXPECT_EQ(d->line(), "第一句");
            }
        }
        EXPECT_EQ(d->line(), "第二句");
        d->Interrupt();
        eng->runFixedSteps(60);
    }
}

TEST_F(DialogueTest, AMessageWaitIsArmedWhenItsStepRunsAndMatchesEveryEntryOfItsPattern) {
    Dialogue* d = readyOverlay();
    bool done = false;
    d->PrepareScript([&](Dialogue& o) {
        o.talk("先点一下");
        o.waitMessage("GameData|type:coin,value:3");
        o.ownActionOnMainThread([&] { done = true; });
    });
    ASSERT_TRUE(d->RunScript());
    eng->runFixedSteps(3);
    receive("GameData|type:coin,value:3,isP1:True");  // before its step ran: not heard
    d->Continue();
    eng->runFixedSteps(30);
    EXPECT_FALSE(done);
    receive("GameData|type:coin,value:2,isP1:True");
    receive("Minor|type:coin,value:3");
    eng->runFixedSteps(30);
    EXPECT_FALSE(done);
    receive("GameData|isP1:True,value:3,extra:x,type:coin");
    eng->runFixedSteps(25);
    EXPECT_TRUE(done);
    EXPECT_EQ(d->receivedMessage().get("extra"), "x");
    EXPECT_FALSE(d->playing());
}

TEST_F(DialogueTest, AWaitHearsOnlyItsOwnCondition) {
    Dialogue* d = readyOverlay();
    int stage = 0;
    d->PrepareScript([&](Dialogue& o) {
        o.waitMessage("Attach|x:1,y:1");
        o.ownActionOnMainThread([&] { stage = 1; });
        o.waitSystemEvent(EventCenter::UI_EVENT::OnWindowShow, "InformationCard");
        o.ownActionOnMainThread([&] { stage = 2; });
    });
    ASSERT_TRUE(d->RunScript());
    eng->runFixedSteps(2);
    EXPECT_EQ(d->awaited().kind, Dialogue::Awaited::Message);
    EXPECT_EQ(d->awaited().pattern, "Attach|x:1,y:1$");
    receive("Attach|x:1,y:1,id:105");
    EXPECT_EQ(d->awaited().kind, Dialogue::Awaited::None);  // met: the wait is no longer armed
    eng->runFixedSteps(25);
    ASSERT_EQ(stage, 1);
    EXPECT_EQ(d->awaited().window, "InformationCard");
    // The same message again, and the window event with another argument, end nothing.
    receive("Attach|x:1,y:1,id:105");
    windowShows("CardEditMenu");
    eng->runFixedSteps(30);
    EXPECT_EQ(stage, 1);
    windowShows("InformationCard");
    eng->runFixedSteps(15);
    EXPECT_EQ(stage, 2);

    // After an interrupt the dropped wait's event arms nothing: the next script's wait stands.
    d->PrepareScript(
        [](Dialogue& o) { o.waitSystemEvent(EventCenter::UI_EVENT::OnWindowHide, "InformationCard"); });
    ASSERT_TRUE(d->RunScript());
    eng->runFixedSteps(2);
    d->Interrupt();
    EXPECT_TRUE(logged("Dialogue interrupt"));
    EXPECT_FALSE(d->IsShowing());
    eng->runFixedSteps(60);
    ASSERT_FALSE(d->playing());
    d->PrepareScript([&](Dialogue& o) {
        o.waitMessage("Controller|type:roundEnd");
        o.ownActionOnMainThread([&] { stage = 3; });
    });
    ASSERT_TRUE(d->RunScript());
    eng->runFixedSteps(2);
    EventCenter::Instance().EventTrigger(EventCenter::UI_EVENT::OnWindowHide, std::string("InformationCard"));
    receive("Controller|type:roundStart");
    eng->runFixedSteps(30);
    EXPECT_EQ(stage, 2);
    receive("Controller|type:roundEnd,value:win");
    eng->runFixedSteps(25);
    EXPECT_EQ(stage, 3);
}

TEST_F(DialogueTest, TheQueueWaitPollsTheBattleDisplay) {
    Dialogue* d = readyOverlay();
    bool done = false;
    battle.queueClear = false;
    d->PrepareScript([&](Dialogue& o) {
        o.waitRoundEnd();
        o.ownActionOnMainThread([&] { done = true; });
    });
    ASSERT_TRUE(d->RunScript());
    eng->runFixedSteps(2);
    receive("Controller|type:roundEnd,value:mid");
    eng->runFixedSteps(40);
    EXPECT_FALSE(done);
    battle.queueClear = true;
    eng->runFixedSteps(25);
    EXPECT_TRUE(done);
}

struct EndCase {
    const char* name;
    int result;
    const char* ran;  // "win", "lose" or "" (still waiting)
};

TEST_F(DialogueTest, TheGameEndReleasesAnEarlierWaitAndRunsItsLines) {
    // Won in round 2 while a later round end was awaited, lost early, or no result yet.
    for (EndCase c : {EndCase{"win", 1, "win"}, EndCase{"lose", -1, "lose"}, EndCase{"none", 0, ""}}) {
        SCOPED_TRACE(c.name);
        Dialogue* d = readyOverlay();
        std::string ran;
        d->PrepareScript([&](Dialogue& o) {
            o.waitRoundEnd();
            o.talk("第三回合");
            o.waitMessage("Controller|type:roundEnd");
            o.waitGameEnd([&] { o.ownActionOnMainThread([&] { ran = "win"; }); },
                          [&] { o.ownActionOnMainThread([&] { ran = "lose"; }); });
        });
        battle.result = 0;
        ASSERT_TRUE(d->RunScript());
        eng->runFixedSteps(5);
        battle.result = c.result;
        eng->runFixedSteps(40);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(d->playing(), c.result == 0);
        d->Interrupt();
        eng->runFixedSteps(60);
    }
    // Lose lines only, after a win: nothing runs and the script's waiting ends.
    Dialogue* d = overlay();
    bool lost = false;
    battle.result = 0;
    d->PrepareScript([&](Dialogue& o) { o.waitGameEnd({}, [&] { lost = true; }); });
    ASSERT_TRUE(d->RunScript());
    eng->runFixedSteps(30);
    EXPECT_TRUE(d->playing());
    battle.result = 1;
    eng->runFixedSteps(25);
    EXPECT_FALSE(d->playing());
    EXPECT_FALSE(lost);
    // A game-end wait is never released by a result while no game-end step is queued: a tour's wait stays.
    d->PrepareScript(
        [](Dialogue& o) { o.waitSystemEvent(EventCenter::UI_EVENT::OnWindowShow, "UserChooser"); });
    ASSERT_TRUE(d->RunScript());
    eng->runFixedSteps(30);
    EXPECT_TRUE(d->playing());
}

TEST_F(DialogueTest, APreparedScriptRunsOnceAndABusyOverlayRefusesScriptsAndTips) {
    Dialogue* d = overlay();
    int runs = 0;
    d->PrepareScript([&](Dialogue& o) {
        ++runs;
        o.talk("教程");
    });
    EXPECT_FALSE(d->RunScript());  // busy with its own set-up steps
    eng->runFixedSteps(42);
    ASSERT_TRUE(d->RunScript());
    EXPECT_EQ(runs, 1);
    Dialogue::QuickTip("提示");  // dropped
    eng->runFixedSteps(3);
    EXPECT_EQ(d->line(), "教程");
    d->Continue();
    eng->runFixedSteps(10);
    ASSERT_FALSE(d->playing());
    // The next battle start with nothing newly prepared runs nothing and shows nothing.
    ui().HideAll();
    EXPECT_FALSE(d->RunScript());
    EXPECT_FALSE(d->IsShowing());
    EXPECT_EQ(runs, 1);
    // A tip on an idle overlay: the speaker says it over the blocker.
    Dialogue::QuickTip("十分抱歉...第三章还在施工中噢！");
    eng->runFixedSteps(60);
    EXPECT_EQ(d->line(), "十分抱歉...第三章还在施工中噢！");
    EXPECT_TRUE(d->m_btnBlocker->node()->activeSelf());
}

TEST_F(DialogueTest, ScriptOperationsDriveTheBlockerTheHighlightAndTheSpeaker) {
    Dialogue* d = readyOverlay();
    ASSERT_NE(d->m_tfDialogue, nullptr);
    ASSERT_NE(d->m_rectLighter, nullptr);
    EXPECT_FALSE(d->m_btnBlocker->node()->activeSelf());
    EXPECT_EQ(d->m_tfDialogue->localScale().x, 0);  // hidden speakers catch no taps
    d->PrepareScript([](Dialogue& o) {
        o.moveDialogue(451, -21);
        o.ShowBlocker();
        o.lighting(-675, 411, 635, 862);
        o.ShowDialogue("The_Yue");
        o.talk("这是【战斗区】——随从会被安排到这里参战。");
        o.HideDialogue();
        o.HideBlocker();
    });
    ASSERT_TRUE(d->RunScript());
    EXPECT_EQ(d->SortOrder(), 15);  // follows the last blocker operation enqueued
    eng->runFixedSteps(70);
    EXPECT_EQ(d->line(), "这是【战斗区】——随从会被安排到这里参战。");
    EXPECT_TRUE(d->m_btnBlocker->node()->activeSelf());
    EXPECT_EQ(d->m_tfDialogue->localPosition().x, 451);
    EXPECT_EQ(d->m_rectLighter->worldRect(), (engine::Rect{-675, 411 - 862, 635, 862}));
    EXPECT_EQ(d->m_tfDialogue->localScale().x, 1);
    ASSERT_NE(d->m_imgCharacter->sprite(), nullptr);
    EXPECT_EQ(d->m_imgCharacter->sprite()->path, "Image/Characters/The_Yue");
    // The highlight is the blocker's see-through hole.
    auto list = engine::collectDrawList(*eng);
    auto it =
        std::find_if(list.begin(), list.end(), [&](auto& i) { return i.node == d->m_btnBlocker->node(); });
    ASSERT_NE(it, list.end());
    EXPECT_TRUE(it->cut);
    // A tap on the blocker, inside the highlight too, goes on.
    click({-400, 0});
    eng->runFixedSteps(50);
    EXPECT_EQ(d->line(), "");
    eng->runFixedSteps(10);
    EXPECT_FALSE(d->m_btnBlocker->node()->activeSelf());
    EXPECT_EQ(d->m_rectLighter->size().x, 0);
    EXPECT_EQ(d->m_tfDialogue->localScale().x, 0);
    EXPECT_FALSE(d->playing());
    EXPECT_TRUE(d->IsShowing());  // scripts leave the window up
}

TEST_F(DialogueTest, AFailingStepIsLoggedAndTheQueueGoesOn) {
    readyOverlay();
    bool after = false;
    queue().addAction([] { throw std::runtime_error("boom"); }, 0);
    queue().addAction([&] { after = true; }, 0);
    eng->runFixedSteps(3);
    EXPECT_TRUE(logged("Error in Queue: boom"));
    EXPECT_TRUE(after);
    expectedErrors = 1;
}

TEST_F(DialogueTest, AnOverlayDestroyedWithStepsQueuedLeavesNothingBehind) {
    Dialogue* d = readyOverlay();
    d->PrepareScript([](Dialogue& o) {
        o.ShowDialogue("The_Yue");
        o.talk("第一句");
        o.HideDialogue();
    });
    ASSERT_TRUE(d->RunScript());
    eng->runFixedSteps(3);
    ui().DestroyWindow<Dialogue>();
    EXPECT_TRUE(queue().isClear());
    eng->runFixedSteps(60);
    // A new overlay starts from its own set-up steps.
    Dialogue* again = readyOverlay();
    again->PrepareScript([](Dialogue& o) { o.talk("又见面了"); });
    ASSERT_TRUE(again->RunScript());
    eng->runFixedSteps(2);
    EXPECT_EQ(again->line(), "又见面了");
}

TEST_F(DialogueTest, EscapeIsATapWhileBusyAndPassesBelowWhileIdle) {
    Dialogue* d = readyOverlay();
    ui().ShowWindow<Dialogue>();
    ui().ShowWindow<Probe>();
    Probe* probe = ui().FindWindow<Probe>();
    ASSERT_NE(probe, nullptr);
    pressEscape();
    EXPECT_EQ(probe->escapes, 1);  // the idle overlay, above it, leaves the key
    d->PrepareScript([](Dialogue& o) {
        o.talk("按下返回键也可以继续");
        o.talk("第二句");
    });
    ASSERT_TRUE(d->RunScript());
    eng->runFixedSteps(3);
    pressEscape();
    EXPECT_EQ(probe->escapes, 1);
    eng->runFixedSteps(15);
    EXPECT_EQ(d->line(), "第二句");
}

}  // namespace
}  // namespace storytest
