/*
 * Registers listeners that append their name to a shared log, raises events on the bus and
 * compares the log with the expected order of calls. The second argument of callEvent chooses the
 * phase: false walks priorities 5 down to 1, true walks 0 down to -4. The fixture puts its subject
 * on the chess board before each test, because card events are dropped for a subject with another
 * status. A listener can carry an extra action, with which tests change the bus, the subject or
 * the event in the middle of a walk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestCards.h"
#include "server/ActionEventHandler.h"

namespace {

using namespace server;

template <class T>
class Rec : public ActionListener<T> {
  public:
    Rec(std::string name, int p, std::vector<std::string>& log) : name(std::move(name)), p(p), log(log) {}
    // The name is logged before the extra action runs, so a listener that throws or unregisters
    // itself has still left its entry.
    void onEventCallBack(T& e) override {
        log.push_back(name);
        if (extra) extra(e);
    }
    int piority() const override { return p; }
    std::string name;
    int p;
    std::vector<std::string>& log;
    std::function<void(T&)> extra;
};

struct Bus : ::testing::Test {
    ActionEventHandler bus;
    std::vector<std::string> log;
    testcards::T_Fighter subject;
    testcards::T_Fighter damager;
    void SetUp() override { subject.setStatus(MinorStatus::ChessBoard); }
    // The bus is handed a raw pointer and the caller owns the listener, so the returned pointer
    // must be kept for as long as an event of type T may still be raised.
    template <class T>
    std::unique_ptr<Rec<T>> add(const std::string& name, int p) {
        auto r = std::make_unique<Rec<T>>(name, p, log);
        bus.registerEvent<T>(r.get());
        return r;
    }
};

TEST_F(Bus, BeforePhaseRunsFiveToOneAndAfterPhaseZeroToMinusFour) {
    std::vector<std::unique_ptr<Rec<FightStartEvent>>> all;
    // 5 and -4 are the outermost priorities that run; 6 and -5 are registered as well, but lie
    // outside both ranges and appear in neither log.
    for (int p : {0, 5, -5, 1, 6, -4, 3, -2}) all.push_back(add<FightStartEvent>(std::to_string(p), p));
    FightStartEvent e(1);
    bus.callEvent(e, false);
    EXPECT_EQ(log, (std::vector<std::string>{"5", "3", "1"}));
    log.clear();
    bus.callEvent(e, true);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "-2", "-4"}));
}

TEST_F(Bus, WithinOnePriorityTheLatestRegisteredRunsFirst) {
    auto a = add<MinorHealEvent>("first", 1);
    auto b = add<MinorHealEvent>("second", 1);
    auto c = add<MinorHealEvent>("third", 1);
    MinorHealEvent e(&subject);
    bus.callEvent(e, false);
    EXPECT_EQ(log, (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(Bus, RegisteredTwiceIsCalledTwiceAndUnregisterRemovesOne) {
    auto a = add<MinorActionEvent>("a", 2);
    bus.registerEvent<MinorActionEvent>(a.get());
    MinorActionEvent e(&subject);
    bus.callEvent(e, false);
    EXPECT_EQ(log.size(), 2u);
    bus.unregisterEvent<MinorActionEvent>(a.get());
    log.clear();
    bus.callEvent(e, false);
    EXPECT_EQ(log.size(), 1u);
    // Has the same type and priority as the registered listener but is another object.
    // Unregistering it must leave the count at 1.
    Rec<MinorActionEvent> stranger("x", 2, log);
    bus.unregisterEvent<MinorActionEvent>(&stranger);
    EXPECT_EQ(bus.count<MinorActionEvent>(), 1u);
}

TEST_F(Bus, DamageByACardReachesByCardListenersFirstWithinEachPriority) {
    auto d4 = add<MinorDamagedEvent>("damage4", 4);
    auto d3 = add<MinorDamagedEvent>("damage3", 3);
    auto b3 = add<MinorDamagedByMinorEvent>("bycard3", 3);
    auto b2 = add<MinorDamagedByMinorEvent>("bycard2", 2);
    auto after = add<MinorDamagedEvent>("damage0", 0);
    // This event also reaches listeners for plain damage. At priority 3 both kinds are present and
    // the by-card one goes first, although damage3 was registered before it; priority still
    // outranks kind, so damage4 opens the walk and bycard2 closes it.
    MinorDamagedByMinorEvent e(&subject);
    e.setDamager(&damager);
    bus.callEvent(e, false);
    EXPECT_EQ(log, (std::vector<std::string>{"damage4", "bycard3", "damage3", "bycard2"}));
    log.clear();
    // Without a damaging card the by-card listeners are left out in both phases.
    MinorDamagedEvent plain(&subject);
    bus.callEvent(plain, false);
    bus.callEvent(plain, true);
    EXPECT_EQ(log, (std::vector<std::string>{"damage4", "damage3", "damage0"}));
}

TEST_F(Bus, CardEventsReachNobodyUnlessTheSubjectIsOnTheBoard) {
    auto a = add<MinorDeathEvent>("before", 3);
    auto b = add<MinorDeathEvent>("after", -1);
    for (MinorStatus s : {MinorStatus::Deck, MinorStatus::Destroyed, MinorStatus::Special}) {
        subject.setStatus(s);
        MinorDeathEvent e(&subject);
        bus.callEvent(e, false);
        bus.callEvent(e, true);
    }
    EXPECT_TRUE(log.empty());
    subject.setStatus(MinorStatus::ChessBoard);
    // The status is tested again on each callEvent: the first phase starts on the board and runs
    // "before", which takes the subject off it, so the second phase finds nobody to call.
    a->extra = [&](MinorDeathEvent&) { subject.setStatus(MinorStatus::Destroyed); };
    MinorDeathEvent e(&subject);
    bus.callEvent(e, false);
    bus.callEvent(e, true);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
}

TEST_F(Bus, CancellingDoesNotStopTheOthers) {
    auto a = add<MinorActionEvent>("a", 3);
    auto b = add<MinorActionEvent>("b", 3);
    // b was registered last and so runs first; a is still called afterwards, with the event
    // already cancelled.
    b->extra = [](MinorActionEvent& e) { e.setCancelled(true); };
    MinorActionEvent e(&subject);
    bus.callEvent(e, false);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(e.isCancelled());
}

TEST_F(Bus, ListenersRemovedDuringTheWalkAreSkippedSafely) {
    // The latest registered runs first, so the walk would be c, b, a, and b is still waiting when
    // c removes it.
    auto a = add<MinorActionFinishEvent>("a", 1);
    auto b = add<MinorActionFinishEvent>("b", 1);
    auto c = add<MinorActionFinishEvent>("c", 1);
    // c removes itself and b (just before it): the walk goes on with a.
    c->extra = [&](MinorActionFinishEvent&) {
        bus.unregisterEvent<MinorActionFinishEvent>(c.get());
        bus.unregisterEvent<MinorActionFinishEvent>(b.get());
    };
    MinorActionFinishEvent e(&subject);
    bus.callEvent(e, false);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a"}));
}

TEST_F(Bus, RemovingAnEarlierListenerAsksTheRunningOneAgain) {
    auto a = add<MinorActionFinishEvent>("a", 1);
    auto b = add<MinorActionFinishEvent>("b", 1);
    int calls = 0;
    b->extra = [&](MinorActionFinishEvent&) {
        // The walk starts with b. Removing a, which was registered earlier, makes the walk come to
        // b a second time, and the counter keeps that second call from unregistering again.
        if (++calls == 1) bus.unregisterEvent<MinorActionFinishEvent>(a.get());
    };
    MinorActionFinishEvent e(&subject);
    bus.callEvent(e, false);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b"}));
}

TEST_F(Bus, ListenersAddedDuringTheWalkJoinAtTheNextLowerPriority) {
    auto a = add<FightFinishEvent>("a", 3);
    // Declared outside the callback so that the new listeners outlive it and can still be called
    // later in the same walk.
    std::unique_ptr<Rec<FightFinishEvent>> same, lower;
    a->extra = [&](FightFinishEvent&) {
        // Adds the pair once only. new3 joins the priority that is being walked and is not called
        // in this phase, while new2 is picked up when the walk gets down to 2.
        if (same) return;
        same = add<FightFinishEvent>("new3", 3);
        lower = add<FightFinishEvent>("new2", 2);
    };
    FightFinishEvent e(1, 0);
    bus.callEvent(e, false);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "new2"}));
}

TEST_F(Bus, AFailingListenerReachesTheRaiserAndReleasesTheBus) {
    auto a = add<MinorHealEvent>("a", 2);
    a->extra = [](MinorHealEvent&) { throw std::runtime_error("rule failed"); };
    MinorHealEvent e(&subject);
    EXPECT_THROW(bus.callEvent(e, false), std::runtime_error);
    // Uses a second thread because a lock still held by this one after the throw would block the
    // other, whereas a recursive lock would let the same thread in and hide the problem.
    std::thread other([&] { bus.unregisterAll(); });
    other.join();
    EXPECT_EQ(bus.count<MinorHealEvent>(), 0u);
}

}  // namespace
