/*
 * Exercises the event bus: listeners are registered under an event id for one kind of argument,
 * and a firing runs them in order and then hands the id and a type-erased copy of the argument to
 * the spectators. The fixture gives each test its own bus, a recorder for listener calls, a list
 * of what a spectator saw and a filter for logged warnings. Further tests cover changes to the
 * listener list during a firing, mismatched kinds, exceptions, use from several threads and the
 * shared instance.
 */
#include <atomic>
#include <stdexcept>
#include <string>

#include "CoreFixture.h"
#include "core/EventCenter.h"

namespace {
// A message-like argument: copyable, compared by value.
struct Note {
    std::string text;
    // EventArg comparisons in the tests rest on this operator, so two notes with the same text
    // count as the same argument.
    bool operator==(const Note&) const = default;
};

// Records calls in one list, with a prefix for each method, so a single comparison checks which
// listeners ran, in what order and with what value.
struct Heard {
    std::vector<std::string> calls;
    void onInt(int v) { calls.push_back("a" + std::to_string(v)); }
    void onIntB(int v) { calls.push_back("b" + std::to_string(v)); }
    void onNone() { calls.push_back("none"); }
    void onText(const std::string& s) { calls.push_back("text:" + s); }
};

class EventCenterTest : public CoreTest {
  protected:
    EventCenter bus;
    Heard h;
    std::vector<std::pair<int, EventArg>> spied;
    void spy() {
        // Stores a copy of the argument, so it can still be examined after the firing has
        // returned.
        bus.AddSpectator([this](int id, const EventArg& a) { spied.emplace_back(id, a); });
    }
    // Reading drains the sink: a second call returns only warnings logged since the first, and
    // lines of other levels are dropped on the way.
    std::vector<std::string> warnings() {
        std::vector<std::string> out;
        for (auto& l : sinkLines())
            if (l.text.rfind("[WARN ", 0) == 0) out.push_back(l.text);
        return out;
    }
};
constexpr int kCoin = EventCenter::USERINFO_EVENT::CoinChange;
}  // namespace

TEST_F(EventCenterTest, IntEventRunsListenersInOrderThenTheSpectator) {
    spy();
    ASSERT_TRUE(bus.AddEventListener<int>(kCoin, {&h, &Heard::onInt}));
    ASSERT_TRUE(bus.AddEventListener<int>(kCoin, {&h, &Heard::onIntB}));
    const int five = 5;
    bus.EventTrigger<int>(kCoin, five);
    EXPECT_EQ(h.calls, (std::vector<std::string>{"a5", "b5"}));
    ASSERT_EQ(spied.size(), 1u);
    EXPECT_EQ(spied[0].first, kCoin);
    EXPECT_EQ(spied[0].second, EventArg::of(5));
    EXPECT_NE(spied[0].second, EventArg::of(6));
    // The type is part of the comparison: the text "5" is not the number 5.
    EXPECT_NE(spied[0].second, EventArg::of(std::string("5")));
}

TEST_F(EventCenterTest, SpectatorsGetEveryArgumentKindByValue) {
    spy();
    bool transitioned = false;
    Action action([&] { transitioned = true; });
    bus.AddEventListener<std::string>(EventCenter::UI_EVENT::OnWindowShow, {&h, &Heard::onText});
    // Here the event's argument is itself a callable, and the listener runs it; the flag shows
    // that it arrived intact.
    bus.AddEventListener<Action>(EventCenter::SCENE_EVENT::MakeTransition,
                                 Delegate<Action>([](Action a) { a(); }));
    bus.EventTrigger(EventCenter::UI_EVENT::OnWindowShow, "MainMenu");
    bus.EventTrigger(EventCenter::GAME_EVENT::RecieveMessage, Note{"GameLoad|type:ready$"});
    bus.EventTrigger(EventCenter::SCENE_EVENT::MakeTransition, action);
    bus.EventTrigger(EventCenter::GAME_EVENT::ChooseEnd);
    EXPECT_EQ(h.calls, (std::vector<std::string>{"text:MainMenu"}));
    EXPECT_TRUE(transitioned);
    ASSERT_EQ(spied.size(), 4u);
    // The event was fired with a string literal, yet the spectator must hold a std::string and not
    // a char pointer.
    EXPECT_EQ(spied[0].second, EventArg::of(std::string("MainMenu")));
    EXPECT_EQ(spied[1].second, EventArg::of(Note{"GameLoad|type:ready$"}));
    EXPECT_EQ(spied[2].second, EventArg::of(action));
    // An event without an argument still reaches the spectators, with an empty EventArg.
    EXPECT_FALSE(spied[3].second.hasValue());
    EXPECT_EQ(spied[3].first, EventCenter::GAME_EVENT::ChooseEnd);
    ASSERT_NE(spied[1].second.get<Note>(), nullptr);
    EXPECT_EQ(spied[1].second.get<Note>()->text, "GameLoad|type:ready$");
    // Asking for a type other than the stored one gives null, not a conversion.
    EXPECT_EQ(spied[1].second.get<int>(), nullptr);
}

TEST_F(EventCenterTest, AListenerRemovingItselfStillLetsTheOthersRun) {
    // Declared before it is assigned because the lambda captures it by reference and passes it to
    // the removal. The target and the key "self" identify it there.
    Delegate<int> self;
    int selfCalls = 0;
    self = Delegate<int>::keyed(this, "self", [&](int) {
        ++selfCalls;
        bus.RemoveEventListener<int>(kCoin, self);
    });
    bus.AddEventListener<int>(kCoin, self);
    bus.AddEventListener<int>(kCoin, {&h, &Heard::onInt});
    bus.EventTrigger(kCoin, 1);
    bus.EventTrigger(kCoin, 2);
    EXPECT_EQ(selfCalls, 1);
    // The first firing must still reach the second listener although the list shrank while it ran;
    // the second firing finds only that listener.
    EXPECT_EQ(h.calls, (std::vector<std::string>{"a1", "a2"}));
}

TEST_F(EventCenterTest, AListenerAddedDuringAFiringRunsFromTheNextOne) {
    // The outer listener adds another onNone at every firing. The one added by the first firing
    // runs in the second, and the one added by the second would run only in a third, so exactly
    // one call is recorded.
    bus.AddEventListener(EventCenter::UI_EVENT::JumpReading, Delegate<>([&] {
                             bus.AddEventListener(EventCenter::UI_EVENT::JumpReading, {&h, &Heard::onNone});
                         }));
    bus.EventTrigger(EventCenter::UI_EVENT::JumpReading);
    EXPECT_TRUE(h.calls.empty());
    bus.EventTrigger(EventCenter::UI_EVENT::JumpReading);
    EXPECT_EQ(h.calls, (std::vector<std::string>{"none"}));
}

TEST_F(EventCenterTest, AThrowingListenerIsWarnedSkipsTheRestAndTheSpectatorIsTold) {
    spy();
    // The thrower is registered first, so an "a3" in the list would mean that the firing went on
    // after the exception.
    bus.AddEventListener<int>(kCoin, Delegate<int>([](int) { throw std::runtime_error("bad coin"); }));
    bus.AddEventListener<int>(kCoin, {&h, &Heard::onInt});
    bus.EventTrigger(kCoin, 3);
    EXPECT_TRUE(h.calls.empty());
    EXPECT_EQ(spied.size(), 1u);
    auto w = warnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("] 在触发事件时出现异常: bad coin "), std::string::npos) << w[0];
}

// The int listener fixes the kind of the event. A firing with no argument or with a text then runs
// no listener and logs one warning, but the spectator hears both.
TEST_F(EventCenterTest, FiringOfAnotherKindIsWarnedAndStillSpectated) {
    spy();
    bus.AddEventListener<int>(kCoin, {&h, &Heard::onInt});
    bus.EventTrigger(kCoin);                       // no argument for int listeners
    bus.EventTrigger(kCoin, std::string("five"));  // a text for int listeners
    EXPECT_TRUE(h.calls.empty());
    EXPECT_EQ(warnings().size(), 2u);
    EXPECT_EQ(spied.size(), 2u);
}

TEST_F(EventCenterTest, AddingAListenerOfAnotherKindIsRefused) {
    bus.AddEventListener<int>(kCoin, {&h, &Heard::onInt});
    EXPECT_FALSE(bus.AddEventListener(kCoin, {&h, &Heard::onNone}));
    EXPECT_FALSE(bus.AddEventListener<std::string>(kCoin, {&h, &Heard::onText}));
    EXPECT_FALSE(bus.AddEventListener<int>(kCoin, Delegate<int>()));
    // Three additions were refused but only two lines are logged: the empty delegate is turned
    // away silently. This also drains the sink, so the warnings checked at the end can come only
    // from the firing below.
    auto lines = sinkLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text.rfind("[ERROR ", 0), 0u);
    bus.EventTrigger(kCoin, 4);
    EXPECT_EQ(h.calls, (std::vector<std::string>{"a4"}));
    EXPECT_TRUE(warnings().empty());
}

// Duplicates are kept, so the same listener added twice runs twice. Removal looks for an equal
// delegate under the given id and takes out one entry at most: the first firing gives "a1" twice,
// and after one real removal the second gives "a2" once.
TEST_F(EventCenterTest, RemovingWhatWasNeverAddedChangesNothing) {
    bus.AddEventListener<int>(kCoin, {&h, &Heard::onInt});
    bus.AddEventListener<int>(kCoin, {&h, &Heard::onInt});
    bus.RemoveEventListener<int>(kCoin, {&h, &Heard::onIntB});
    // A newly written lambda equals no stored delegate, so it can't remove anything.
    bus.RemoveEventListener<int>(kCoin, Delegate<int>([&](int) {}));
    bus.RemoveEventListener<int>(kCoin, Delegate<int>());
    bus.RemoveEventListener<int>(EventCenter::USERINFO_EVENT::GetMinor, {&h, &Heard::onInt});
    bus.RemoveEventListener(kCoin, {&h, &Heard::onNone});  // another kind
    bus.EventTrigger(kCoin, 1);
    EXPECT_EQ(h.calls, (std::vector<std::string>{"a1", "a1"}));
    bus.RemoveEventListener<int>(kCoin, {&h, &Heard::onInt});  // one of the two
    bus.EventTrigger(kCoin, 2);
    EXPECT_EQ(h.calls, (std::vector<std::string>{"a1", "a1", "a2"}));
}

TEST_F(EventCenterTest, FiringTheSpectatorIdDoesNotReachTheSpectators) {
    spy();
    bus.EventTrigger(EventCenter::SPECTATOR);
    bus.EventTrigger(EventCenter::SPECTATOR, 1);
    EXPECT_TRUE(spied.empty());
    bus.EventTrigger(EventCenter::GAME_EVENT::GameStart);  // no listeners: only the spectators hear it
    EXPECT_EQ(spied.size(), 1u);
}

TEST_F(EventCenterTest, ExperienceAndAchievementPointsAreApart) {
    bus.AddEventListener<int>(EventCenter::USERINFO_EVENT::ExpChange, {&h, &Heard::onInt});
    bus.EventTrigger(EventCenter::USERINFO_EVENT::AchievePointChange, 10);
    EXPECT_TRUE(h.calls.empty());
    EXPECT_NE(EventCenter::USERINFO_EVENT::ExpChange, EventCenter::USERINFO_EVENT::AchievePointChange);
    // An id constant equals the id computed from the event's name, which is why both can be used
    // for the same event.
    EXPECT_EQ(EventCenter::USERINFO_EVENT::CoinChange, EventId("EconomyEvent.CoinChange"));
}

TEST_F(EventCenterTest, NamesAndIdsReachTheSameRecordAndClearDropsAll) {
    spy();
    bus.AddEventListener<int>("EconomyEvent.CoinChange", {&h, &Heard::onInt});
    bus.EventTrigger(kCoin, 9);
    EXPECT_EQ(h.calls, (std::vector<std::string>{"a9"}));
    bus.Clear();
    bus.EventTrigger(kCoin, 9);
    EXPECT_EQ(h.calls.size(), 1u);
    // Still 1 after the second firing, because Clear drops the spectators along with the
    // listeners.
    EXPECT_EQ(spied.size(), 1u);
    // after Clear the first listener fixes the kind again
    EXPECT_TRUE(bus.AddEventListener(kCoin, {&h, &Heard::onNone}));
}

TEST_F(EventCenterTest, ListenersMayFireFurtherEventsAndSpectatorThrowsReachTheFirer) {
    // Firing from inside a listener must not deadlock or upset the outer firing: 4 goes in, the
    // nested event carries 8, and "a8" is recorded.
    bus.AddEventListener<int>(kCoin, Delegate<int>([&](int v) {
                                  bus.EventTrigger(EventCenter::USERINFO_EVENT::ExpChange, v * 2);
                              }));
    bus.AddEventListener<int>(EventCenter::USERINFO_EVENT::ExpChange, {&h, &Heard::onInt});
    bus.EventTrigger(kCoin, 4);
    EXPECT_EQ(h.calls, (std::vector<std::string>{"a8"}));
    bus.AddSpectator([](int, const EventArg&) { throw std::runtime_error("spectator"); });
    // An exception from a listener is caught and logged, but one from a spectator passes through
    // to the code that fired.
    EXPECT_THROW(bus.EventTrigger(kCoin, 1), std::runtime_error);
}

TEST_F(EventCenterTest, ManyThreadsAddFireAndRemoveTogether) {
    // Atomic because listeners run on whichever thread fires, and four of them add to it.
    std::atomic<int> total{0};
    std::vector<std::thread> ts;
    for (int t = 0; t < 4; ++t) {
        ts.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Keys are unique across threads (thread 0 uses 0 to 199, thread 1 uses 1000 to
                // 1199), so no thread removes another's listener.
                auto d =
                    Delegate<int>::keyed(&total, std::to_string(t * 1000 + i), [&](int v) { total += v; });
                bus.AddEventListener<int>(kCoin, d);
                bus.EventTrigger(kCoin, 1);
                bus.RemoveEventListener<int>(kCoin, d);
            }
        });
    }
    for (auto& t : ts) t.join();
    const int before = total.load();
    // The 4 * 200 firings each reach their own listener at least. The total may be higher, since a
    // firing also runs the listeners other threads have registered at that moment.
    EXPECT_GE(before, 800);  // every firing ran at least its own listener
    bus.EventTrigger(kCoin, 1);
    EXPECT_EQ(total.load(), before);  // every listener is gone again
}

// Only the second result is checked, so the test holds whether or not the instance existed before
// it ran.
TEST(EventCenterSingleton, InitOnceThenFalse) {
    EventCenter::Init();
    EventCenter* first = &EventCenter::Instance();
    EXPECT_FALSE(EventCenter::Init());
    EXPECT_EQ(&EventCenter::Instance(), first);
}
