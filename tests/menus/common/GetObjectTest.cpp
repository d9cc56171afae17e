// The reward window over a temporary copy of the shipped databases, driven as a player does: the
// real animator on fixed steps and the continue button pressed through the event system.

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "../../client/ClientFixture.h"
#include "client/MinorDataLoader.h"
#include "data/GameDatabase.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/common/GetObject.h"
#include "ui/system/EcoController.h"
#include "ui/system/UserInfo.h"

namespace menustest {
namespace {

using Events = EventCenter::USERINFO_EVENT;

// What one gain showed.
struct Step {
    // The counter reads as position over total, such as "1/3", and the line is the text that names
    // the gain.
    std::string counter, line;
    std::string card;     // the Display of the card the card view shows, when one shows
    std::string picture;  // the item picture's path, when one shows
    bool operator==(const Step&) const = default;
};
// Lets gtest print the fields of a failing Step, so a mismatch in a list of steps shows which text
// differs.
std::ostream& operator<<(std::ostream& o, const Step& s) {
    return o << "{" << s.counter << " " << s.line << " " << s.card << " " << s.picture << "}";
}

// Each test starts with 200 coins and a window that is built but not yet shown. Gains can
// therefore be queued first and played afterwards.
class GetObjectTest : public clienttest::ClientTest {
  protected:
    // Long enough for a gain to leave and the next to come in.
    static constexpr int kStepsPerGain = 30;

    void SetUp() override {
        ClientTest::SetUp();
        GameDatabase::SetEco("coin", 200);
        // Comes after the coin amount is written, so that the controller starts again over it: a
        // later gain of 100 makes the bar read 300.
        Singleton<EcoController>::Reset();
        win = ui().InitWindow<GetObject>();
        ASSERT_NE(win, nullptr);
        ASSERT_NE(win->instance(), nullptr);
        ASSERT_NE(win->m_animator, nullptr);
    }

    // Reads what the widgets show, not what is queued. A field stays empty when its part is
    // switched off, so a coin gain yields no card and a card gain yields no picture.
    Step current() const {
        Step s{win->m_textNumber->text, win->m_textInfo->text, {}, {}};
        if (win->m_goCard->activeSelf())
            if (auto& card = win->m_goCard->getComponent<client::MinorDataLoader>()->data())
                s.card = card->Display();
        if (win->m_imgItem->node()->activeSelf() && win->m_imgItem->sprite())
            s.picture = win->m_imgItem->sprite()->path;
        return s;
    }
    // Presses through the event system and then runs enough steps for the next gain to settle, so
    // current() can be read straight afterwards.
    void pressContinue() {
        click({0, -420});
        eng->runFixedSteps(kStepsPerGain);
    }
    // Shows the window and plays the whole showing: what each gain showed, until it hides.
    std::vector<Step> playThrough() {
        ui().ShowWindow<GetObject>();
        std::vector<Step> out;
        // Runs before the first check of IsShowing(), so a window with nothing queued has already
        // hidden and the result is an empty list.
        eng->runFixedSteps(kStepsPerGain);
        // The limit of 500 ends the loop when the window never hides; the comparison with the
        // wanted steps then fails instead of the test hanging.
        while (win->IsShowing() && out.size() < 500) {
            out.push_back(current());
            pressContinue();
        }
        return out;
    }

    GetObject* win = nullptr;
};

TEST_F(GetObjectTest, ALevelRewardShowsItsGainsInTheOrderTheyCame) {
    // The coin bar has to be up before the gains, because its text is read both before and after
    // the reward window plays.
    ui().ShowWindow<UserInfo>(0);
    auto* bar = ui().FindWindow<UserInfo>();
    GameDatabase::gainCard(2);
    GameDatabase::gainCard(6);
    EXPECT_TRUE(EcoController::Instance().ChangeCoin(100));
    EcoController::Instance().ChangeExp(100);
    // Two cards and one coin gain make three; the 100 experience adds to gainexp() but takes no
    // place in the queue.
    EXPECT_EQ(win->queued(), 3u);
    // The bar reads 200 + 100 = 300 while the reward window is still closed, and playing the gains
    // must not add the coins a second time.
    EXPECT_EQ(bar->m_textCoin->text, "300");

    const std::vector<Step> want = {
        {"1/3", "获得随从 缔结使者", "缔结使者", ""},
        {"2/3", "获得随从 正义雕像", "正义雕像", ""},
        {"3/3", "获得金币 *100", "", "Image/moneybag"},
    };
    EXPECT_EQ(playThrough(), want);
    EXPECT_FALSE(win->IsShowing());
    EXPECT_TRUE(win->m_animator->getBool("isend"));
    EXPECT_EQ(win->m_animator->currentState(), "Idle");
    EXPECT_EQ(win->gainexp(), 100);
    EXPECT_FALSE(win->m_sliderLevel->node()->activeSelf());  // experience is kept, not shown
    EXPECT_EQ(bar->m_textCoin->text, "300");
    EXPECT_EQ(engineErrors(), 0);
}

// Sends raw events, one per row, and plays a whole showing after each. A row without a Step stands
// for an event that must queue nothing: coin changes of zero or below, experience, and a card
// number that is not found.
TEST_F(GetObjectTest, WhatEachEventQueues) {
    struct Case {
        const char* name;
        int event, arg;
        std::optional<Step> shows;
    };
    const Case cases[] = {
        {"coin gain", Events::CoinChange, 5, Step{"1/1", "获得金币 *5", "", "Image/moneybag"}},
        {"spending", Events::CoinChange, -5, {}},
        {"no coins", Events::CoinChange, 0, {}},
        {"experience", Events::ExpChange, 30, {}},
        {"card", Events::GetMinor, 2, Step{"1/1", "获得随从 缔结使者", "缔结使者", ""}},
        {"unknown card", Events::GetMinor, 99999, {}},
        {"hero skill", Events::GetSkill, 42,
         Step{"1/1", "获得核心技能 耀", "", "Image/SkillIcons/The_Light_sk"}},
        {"skill without a picture", Events::GetSkill, 6, Step{"1/1", "获得核心技能 正义雕像", "", ""}},
    };
    // The last row depends on this picture being absent. If it were ever shipped, the row would no
    // longer test a skill without a picture.
    ASSERT_FALSE(engine::resources().exists("Image/SkillIcons/III_ZhengYiDiaoXiang_sk"));
    std::vector<std::string> hidden;
    EventCenter::Instance().AddEventListener<std::string>(EventCenter::UI_EVENT::OnWindowHide,
                                                          [&](const std::string& w) { hidden.push_back(w); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The listener stays registered across the rows and appends to the same list, so the names
        // left by the row before have to go.
        hidden.clear();
        EventCenter::Instance().EventTrigger(c.event, c.arg);
        const auto steps = playThrough();
        if (c.shows) {
            EXPECT_EQ(steps, std::vector<Step>{*c.shows});
        } else {
            // Nothing queued: shown and hidden again at once.
            EXPECT_TRUE(steps.empty());
            // Even an empty showing raises exactly one hide event, so whoever waits for the window
            // to close still hears of it.
            EXPECT_EQ(hidden, std::vector<std::string>{"GetObject"});
        }
        EXPECT_FALSE(win->IsShowing());
    }
    // Only the experience row contributes, and its 30 outlasts the showings of the rows after it.
    EXPECT_EQ(win->gainexp(), 30);
    EXPECT_TRUE(logged("未找到图片资源Image/SkillIcons/III_ZhengYiDiaoXiang_sk"));
}

TEST_F(GetObjectTest, AGainWhileItShowsRaisesTheTotal) {
    auto& eco = EcoController::Instance();
    for (int n : {1, 2, 3}) eco.ChangeCoin(n);
    ui().ShowWindow<GetObject>();
    eng->runFixedSteps(kStepsPerGain);
    pressContinue();
    EXPECT_EQ(current().counter, "2/3");
    // Arrives while the second of three gains shows. The total grows from 3 to 4, so the next
    // counter reads "3/4" and the new gain comes last.
    eco.ChangeCoin(7);
    pressContinue();
    EXPECT_EQ(current(), (Step{"3/4", "获得金币 *3", "", "Image/moneybag"}));
    pressContinue();
    EXPECT_EQ(current(), (Step{"4/4", "获得金币 *7", "", "Image/moneybag"}));
    pressContinue();
    EXPECT_FALSE(win->IsShowing());
}

TEST_F(GetObjectTest, APressWhileAGainLeavesDoesNotSkipTheNext) {
    auto& eco = EcoController::Instance();
    for (int n : {1, 2}) eco.ChangeCoin(n);
    ui().ShowWindow<GetObject>();
    eng->runFixedSteps(kStepsPerGain);
    click({0, -420});
    // Three steps are far fewer than the 30 a change of gain is given, so the second press lands
    // during the way out.
    eng->runFixedSteps(3);
    click({0, -420});  // the first gain is still on its way out
    eng->runFixedSteps(kStepsPerGain * 2);
    EXPECT_TRUE(win->IsShowing());
    // Had the second press counted, the second gain would have been passed over and the window
    // would be hidden by now.
    EXPECT_EQ(current().counter, "2/2");
}

TEST_F(GetObjectTest, HiddenWhileAGainLeavesKeepsTheRestForTheNextShowing) {
    auto& eco = EcoController::Instance();
    for (int n : {1, 2}) eco.ChangeCoin(n);
    ui().ShowWindow<GetObject>();
    eng->runFixedSteps(kStepsPerGain);
    click({0, -420});
    ui().HideAll();  // another screen takes over while the first gain leaves
    eng->runFixedSteps(kStepsPerGain);
    // The first gain is used up although its way out was cut short; the second one is still
    // waiting.
    EXPECT_EQ(win->queued(), 1u);
    // Counting starts afresh with each showing, so the gain that would have been "2/2" now reads
    // "1/1".
    EXPECT_EQ(playThrough(), (std::vector<Step>{{"1/1", "获得金币 *2", "", "Image/moneybag"}}));
}

TEST_F(GetObjectTest, GainsFromWorkerThreadsAreEachShownOnce) {
    auto& eco = EcoController::Instance();
    eco.ChangeCoin(1);
    ui().ShowWindow<GetObject>();
    eng->runFixedSteps(kStepsPerGain);
    constexpr int kThreads = 4, kEach = 25;
    // A thread lowers this only after its last gain, so a reading of zero means that all gains
    // have been handed over.
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each amount is unique, which lets a lost or doubled gain be told apart: thread 2 at
            // i = 7 gives 1000 + 200 + 7 = 1207.
            for (int i = 0; i < kEach; ++i) eco.ChangeCoin(1000 + t * 100 + i);
            --running;
        });
    std::vector<std::string> seen;
    // Play every gain; one that came after the queue ran dry waits for the next showing.
    int presses = 0;
    // The order of the tests matters. Once running reads zero no new gain can arrive, so the queue
    // and window checks that follow it cannot miss one.
    while ((running > 0 || win->queued() > 0 || win->IsShowing()) && presses < 500) {
        if (!win->IsShowing()) {
            if (win->queued() == 0) {
                // Nothing to play yet; the pass gives way to the workers and does not count as a
                // press.
                std::this_thread::yield();
                continue;
            }
            ui().ShowWindow<GetObject>();
            eng->runFixedSteps(kStepsPerGain);
        }
        // Only the line is kept, because the counter's total depends on how the threads
        // interleave.
        seen.push_back(win->m_textInfo->text);
        pressContinue();
        ++presses;
    }
    for (auto& t : threads) t.join();
    // One gain from before the threads plus 4 * 25 from them makes 101 lines, well under the limit
    // of 500 presses.
    std::vector<std::string> want = {"获得金币 *1"};
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kEach; ++i) want.push_back("获得金币 *" + std::to_string(1000 + t * 100 + i));
    // The threads' gains may arrive in any order, so both lists are sorted and compared as a
    // whole; a duplicate or a missing line still shows.
    std::sort(seen.begin(), seen.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(seen, want);
    EXPECT_FALSE(win->IsShowing());
}

}  // namespace
}  // namespace menustest
