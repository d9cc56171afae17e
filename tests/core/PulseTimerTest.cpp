#include <condition_variable>
#include <stdexcept>

#include "CoreFixture.h"
#include "core/PulseTimer.h"

namespace {
// Counts passes of the pulse; a test waits for a given pass without sleeping.
struct Probe {
    std::mutex m;
    std::condition_variable cv;
    int passes = 0;
    void hit() {
        std::lock_guard<std::mutex> lk(m);
        ++passes;
        cv.notify_all();
    }
    void waitFor(int n) {
        std::unique_lock<std::mutex> lk(m);
        cv.wait(lk, [&] { return passes >= n; });
    }
    int count() {
        std::lock_guard<std::mutex> lk(m);
        return passes;
    }
};

class PulseTest : public CoreTest {
  protected:
    // Advances one second once the pulse thread sleeps again after pass `n` of the probe.
    void nextSecond(int n) {
        probe.waitFor(n);
        clock->waitForSleepers(1);  // the probe ran after the thread woke, so this is the next sleep
        clock->advanceMs(1000);
    }
    Probe probe;
    PulseTimer::Action probeAction{&probe, &Probe::hit};
};
}  // namespace

TEST_F(PulseTest, ActionsRunOncePerSecondOfTheClockUntilRemoved) {
    PulseTimer timer;
    EXPECT_TRUE(timer.running());
    clock->waitForSleepers(1);  // the first pass ran with no actions
    std::atomic<int> other{0};
    PulseTimer::Action otherAction([&] { ++other; });
    timer.AddPulseAction(otherAction);
    timer.AddPulseAction(probeAction);  // last, so a pass is over for the others when it is seen
    clock->advanceMs(999);
    EXPECT_EQ(probe.count(), 0);
    clock->advanceMs(1);
    nextSecond(1);
    nextSecond(2);
    probe.waitFor(3);
    EXPECT_EQ(other.load(), 3);
    timer.RemovePulseAction(otherAction);
    clock->waitForSleepers(1);
    clock->advanceMs(1000);
    probe.waitFor(4);
    EXPECT_EQ(other.load(), 3);
}

TEST_F(PulseTest, AnActionMayRemoveItselfAndAThrowDoesNotStopThePulse) {
    PulseTimer timer;
    clock->waitForSleepers(1);
    int selfCalls = 0;
    PulseTimer::Action self;
    self = PulseTimer::Action::keyed(this, "limit", [&] {
        ++selfCalls;
        timer.RemovePulseAction(self);  // the loader's time limit ends itself this way
    });
    timer.AddPulseAction(PulseTimer::Action([] { throw std::runtime_error("pulse failed"); }));
    timer.AddPulseAction(self);
    timer.AddPulseAction(probeAction);
    clock->advanceMs(1000);
    nextSecond(1);
    probe.waitFor(2);
    EXPECT_EQ(selfCalls, 1);
    eng->runFrames(1);  // the pulse thread's error lines reach the main thread
    auto log = engineLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].type, engine::LogType::Exception);
    EXPECT_EQ(log[0].text, "pulse failed");
}
