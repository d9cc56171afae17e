// The curtain, the confirmation boxes and the background over the shipped templates.

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "UiFixture.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "ui/BackGround.h"
#include "ui/ConfirmBox.h"
#include "ui/TransitionDoor.h"
#include "ui/widgets/AutoFitText.h"

namespace uitest {
namespace {

class Curtain : public UiTest {
  protected:
    TransitionDoor* door() { return ui().GetWindow<TransitionDoor>(); }
    bool idle() { return !door()->busy() && !door()->IsShowing(); }
    int tipsPlayed() {
        return static_cast<int>(
            std::count_if(audio->calls.begin(), audio->calls.end(),
                          [](const std::string& c) { return c.find("Sound/tips") != std::string::npos; }));
    }
};

TEST_F(Curtain, PlainTransitionClosesRunsTheActionAndOpens) {
    auto* d = door();
    ASSERT_NE(d->animator, nullptr);
    ASSERT_NE(d->m_fittextTips, nullptr);
    int runs = 0;
    d->MakeTransition([&] { ++runs; });
    EXPECT_TRUE(d->IsShowing());
    EXPECT_TRUE(d->busy());
    EXPECT_FALSE(d->animator->getBool("open"));
    const std::string tip = d->m_fittextTips->text();
    EXPECT_TRUE(std::any_of(std::begin(TransitionDoor::tipsList), std::end(TransitionDoor::tipsList),
                            [&](const char* t) { return tip == t; }));

    eng->runFixedSteps(25);  // one step to leave the open state, then 24 of the 25 closing steps
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(d->animator->currentState(), "Closing");
    eng->runFixedSteps(1);  // the closing animation's last step calls onDoorClose
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(d->animator->getBool("open"));
    EXPECT_DOUBLE_EQ(d->m_tfLeftDoor->anchoredPosition().x, -480);
    EXPECT_TRUE(pumpUntil([&] { return idle(); }));
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(d->m_tfLeftDoor->anchoredPosition().x, -1440);
}

TEST_F(Curtain, ASecondRequestWhileBusyIsDroppedUnlessItIsHeld) {
    auto* d = door();
    int first = 0, second = 0;
    d->MakeTransition([&] { ++first; });
    d->MakeTransition([&] { ++second; });
    ASSERT_TRUE(pumpUntil([&] { return idle(); }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // The battle start (held until Continue) asked for while another transition runs: it waits.
    std::atomic<int> battle{0};
    d->MakeTransition([&] { ++first; });
    std::thread([&] { d->MakeTransitionWait([&] { ++battle; }); }).join();
    ASSERT_TRUE(pumpUntil([&] { return battle.load() == 1; }));
    EXPECT_EQ(first, 2);
    eng->runFrames(30);
    EXPECT_TRUE(d->IsShowing());  // held closed
    d->Continue();
    EXPECT_TRUE(pumpUntil([&] { return idle(); }));
}

TEST_F(Curtain, QueuedRequestsWaitBehindARunningTransitionInTheirOrder) {
    auto* d = door();
    std::vector<std::string> ran;
    std::mutex lock;
    auto note = [&](std::string what) {
        std::lock_guard<std::mutex> lk(lock);
        ran.push_back(std::move(what));
    };
    d->MakeTransition([&] { note("first"); });
    d->QueueTransition([&] { note("queued"); });
    std::thread([&] { d->QueueTransitionAsync([&] { note("queued from a worker"); }); }).join();
    d->MakeTransition([&] { note("dropped"); });
    ASSERT_TRUE(pumpUntil([&] {
        std::lock_guard<std::mutex> lk(lock);
        return ran.size() == 3 && idle();
    }));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "queued", "queued from a worker"}));
    // Continue releases only a held transition, never a queued one.
    d->MakeTransition([&] { note("again"); });
    d->QueueTransition([&] { note("queued again"); });
    d->Continue();
    ASSERT_TRUE(pumpUntil([&] { return idle() && ran.size() == 5; }));
    EXPECT_EQ(ran.back(), "queued again");
    EXPECT_FALSE(d->held());
}

TEST_F(Curtain, HeldTransitionWaitsForContinueEvenWhenItComesEarly) {
    auto* d = door();
    std::atomic<int> runs{0};
    std::thread([&] { d->MakeTransitionWait([&] { ++runs; }); }).join();
    EXPECT_TRUE(d->held());
    d->Continue();  // before the doors have closed: kept
    ASSERT_TRUE(pumpUntil([&] { return runs.load() == 1; }));
    EXPECT_TRUE(pumpUntil([&] { return idle(); }));

    // Without Continue the doors stay closed and later requests are dropped.
    std::thread([&] { d->MakeTransitionWait([&] { ++runs; }); }).join();
    ASSERT_TRUE(pumpUntil([&] { return runs.load() == 2; }));
    eng->runFrames(120);
    EXPECT_TRUE(d->IsShowing());
    EXPECT_EQ(d->animator->currentState(), "Closed");
    int dropped = 0;
    d->MakeTransition([&] { ++dropped; });
    std::thread([&] { d->Continue(); }).join();
    EXPECT_TRUE(pumpUntil([&] { return idle(); }));
    EXPECT_EQ(dropped, 0);
}

TEST_F(Curtain, AsyncTransitionRunsOnAWorkerAndTheBusCanAskForOne) {
    auto* d = door();
    std::atomic<bool> offMain{false};
    std::thread([&] { d->MakeTransitionAsync([&] { offMain = !Loom::isMainThread(); }); }).join();
    EXPECT_FALSE(d->IsShowing());  // shown by the main thread at the next frame
    EXPECT_TRUE(pumpUntil([&] { return d->IsShowing(); }, 5));
    EXPECT_TRUE(pumpUntil([&] { return idle(); }));
    EXPECT_TRUE(offMain.load());

    int runs = 0;
    EventCenter::Instance().EventTrigger(EventCenter::SCENE_EVENT::MakeTransition, Action([&] { ++runs; }));
    EXPECT_TRUE(pumpUntil([&] { return idle(); }));
    EXPECT_EQ(runs, 1);
}

TEST_F(Curtain, AFailingActionStillOpensTheDoors) {
    auto* d = door();
    d->MakeTransition([] { throw std::runtime_error("scene failed"); });
    EXPECT_TRUE(pumpUntil([&] { return idle(); }));
    EXPECT_TRUE(logged("scene failed"));
    int runs = 0;
    d->MakeTransition([&] { ++runs; });
    EXPECT_TRUE(pumpUntil([&] { return idle(); }));
    EXPECT_EQ(runs, 1);
}

TEST_F(Curtain, QuestionAndNoticeBoxes) {
    int sure = 0;
    ConfirmBox::AskConfirm("你确定要退出游戏吗？", [&] { ++sure; });
    auto* box = ui().FindWindow<ConfirmBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShowing());
    EXPECT_EQ(box->currentLayer(), 0);
    EXPECT_EQ(box->m_textMessage->text, "你确定要退出游戏吗？");
    EXPECT_EQ(tipsPlayed(), 1);
    box->m_btnSure->press();
    EXPECT_EQ(sure, 1);
    EXPECT_FALSE(box->IsShowing());

    // No action: Sure only hides.
    ConfirmBox::AskConfirm("没有动作");
    box->m_btnSure->press();
    EXPECT_EQ(sure, 1);
    EXPECT_FALSE(box->IsShowing());

    // The question box replaces a showing notice box and plays the sound again.
    ConfirmBox::SendMessage("金币不足。");
    engine::Node* notice = box->instance();
    EXPECT_EQ(box->currentLayer(), 2);
    ConfirmBox::AskConfirm("再问一次", [&] { ++sure; });
    EXPECT_NE(box->instance(), notice);
    EXPECT_EQ(box->currentLayer(), 0);
    EXPECT_TRUE(box->IsShowing());
    EXPECT_EQ(tipsPlayed(), 4);
    box->m_btnCancel->press();
    EXPECT_EQ(sure, 1);
    EXPECT_FALSE(box->IsShowing());

    // Escape reaching the box is swallowed.
    ConfirmBox::SendMessage("通知");
    pressEscape();
    EXPECT_TRUE(box->IsShowing());
    EXPECT_TRUE(logged("window ConfirmBox esc"));
}

TEST_F(Curtain, AnActionThatAsksAgainKeepsItsNewBoxUp) {
    int spent = 0;
    // A question whose answer is refused with a notice: the notice stays for the player to read.
    ConfirmBox::AskConfirm("购买该卡牌？",
                           [&] { ConfirmBox::SendMessage("您的金币不足噢！", [&] { ++spent; }); });
    auto* box = ui().FindWindow<ConfirmBox>();
    box->m_btnSure->press();
    EXPECT_TRUE(box->IsShowing());
    EXPECT_EQ(box->currentLayer(), 2);
    EXPECT_EQ(box->m_textMessage->text, "您的金币不足噢！");
    // Its own Sure runs its own action and hides it.
    box->m_btnSure->press();
    EXPECT_EQ(spent, 1);
    EXPECT_FALSE(box->IsShowing());

    // The same layer asked again from its own action: the new message and action hold.
    int second = 0;
    ConfirmBox::AskConfirm("第一问", [&] { ConfirmBox::AskConfirm("第二问", [&] { ++second; }); });
    box->m_btnSure->press();
    EXPECT_TRUE(box->IsShowing());
    EXPECT_EQ(box->m_textMessage->text, "第二问");
    box->m_btnSure->press();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(box->IsShowing());

    // Off the main thread the box is refused before its text is touched.
    std::thread([] { ConfirmBox::SendMessage("线程外"); }).join();
    eng->runFrames(1);
    EXPECT_EQ(box->m_textMessage->text, "第二问");
    EXPECT_FALSE(box->IsShowing());
    EXPECT_TRUE(logged("ShowWindow<ConfirmBox>() can only be called in main thread"));
}

TEST_F(Curtain, BackgroundFadesInOnItsOwnThreadEveryTimeItShows) {
    ui().ShowWindow<BackGround>();
    auto* bg = ui().FindWindow<BackGround>();
    ASSERT_NE(bg->m_imgBackground, nullptr);
    EXPECT_DOUBLE_EQ(bg->m_imgBackground->color.a, 0);
    // Step the fade: each 50 ms the thread hands one step to the main thread.
    for (int k = 1; k <= 10; ++k) {
        clock->waitForSleepers(1);
        clock->advanceMs(50);
        while (Loom::pendingCount() == 0) std::this_thread::yield();
        eng->runFrame();
        EXPECT_NEAR(bg->m_imgBackground->color.a, k * 4 / 255.0, 1e-9) << k;
    }
    // Shown again before the first fade ends: a second fade starts from 0; both end fully opaque.
    ui().HideWindow<BackGround>();
    EXPECT_DOUBLE_EQ(bg->m_imgBackground->color.a, 0);
    ui().ShowWindow<BackGround>();
    EXPECT_DOUBLE_EQ(bg->m_imgBackground->color.a, 0);
    EXPECT_EQ(BackGround::fadesRunning(), 2);
    ASSERT_TRUE(pumpUntil([&] { return BackGround::fadesRunning() == 0 && Loom::pendingCount() == 0; }));
    eng->runFrame();
    EXPECT_DOUBLE_EQ(bg->m_imgBackground->color.a, 1);
}

}  // namespace
}  // namespace uitest
