// The thread owner: pooled work on reused workers that never wait behind a blocked item, dedicated
// threads woken from their waits by a stop, work dropped while stopping, a thread that ignores its
// stop, and the application's exit ending every thread of the process.

#include <atomic>
#include <condition_variable>
#include <future>
#include <stdexcept>

#include "CoreFixture.h"
#include "core/GameApp.h"
#include "core/PulseTimer.h"
#include "core/ThreadOwner.h"

namespace {

// A gate a thread waits at until the test opens it.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    void release() {
        {
            std::lock_guard<std::mutex> lk(m);
            open = true;
        }
        cv.notify_all();
    }
    void wait() {
        std::unique_lock<std::mutex> lk(m);
        cv.wait(lk, [&] { return open; });
    }
};

class ThreadOwnerTest : public CoreTest {};

}  // namespace

TEST_F(ThreadOwnerTest, PooledWorkReusesIdleWorkersAndNeverWaitsBehindABlockedItem) {
    ThreadOwner owner;
    for (int i = 0; i < 20; ++i) {
        std::promise<void> done;
        owner.post([&] { done.set_value(); });
        done.get_future().wait();
        while (owner.idleWorkers() == 0) std::this_thread::yield();  // back to waiting
    }
    // One item at a time: the first worker took them all (no thread per item).
    EXPECT_EQ(owner.threadCount(), 1u);

    Gate gate;
    std::promise<void> second;
    owner.post([&] { gate.wait(); });
    owner.post([&] { second.set_value(); });
    second.get_future().wait();  // ran beside the blocked item
    gate.release();
    EXPECT_EQ(owner.stopAll(), 0u);
    EXPECT_EQ(owner.threadCount(), 0u);
}

TEST_F(ThreadOwnerTest, StopWakesEveryWaitAndJoinsEveryThread) {
    ThreadOwner owner;
    std::atomic<int> ended{0};
    // Asleep on the manual clock, which nobody advances.
    owner.spawn("sleeper", [&](std::stop_token stop) {
        while (clock->sleepMsOrStop(1000, stop)) {
        }
        ++ended;
    });
    // Asleep on the real clock for an hour.
    auto real = std::make_shared<engine::RealClock>();
    owner.spawn("long sleeper", [&, real](std::stop_token stop) {
        if (!real->sleepMsOrStop(3'600'000, stop)) ++ended;
    });
    // Pooled work waiting on its worker's token.
    std::promise<void> begun;
    owner.post([&] {
        begun.set_value();
        std::mutex m;
        std::condition_variable_any cv;
        std::unique_lock<std::mutex> lk(m);
        cv.wait(lk, ThreadOwner::currentStopToken(), [] { return false; });
        ++ended;
    });
    clock->waitForSleepers(1);
    begun.get_future().wait();
    EXPECT_EQ(owner.threadCount(), 3u);
    EXPECT_EQ(owner.stopAll(), 0u);
    EXPECT_EQ(ended.load(), 3);
    EXPECT_EQ(owner.threadCount(), 0u);

    // Afterwards the owner runs work again.
    std::promise<void> again;
    owner.post([&] { again.set_value(); });
    again.get_future().wait();
}

TEST_F(ThreadOwnerTest, WorkPostedWhileStoppingIsDroppedAndLetGo) {
    ThreadOwner owner;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    std::atomic<bool> ran{false};
    std::promise<void> waiting;
    owner.spawn("late poster", [&, held = std::move(held)](std::stop_token stop) mutable {
        // A thread that hands off work as it is told to stop (a connection closing at exit).
        std::stop_callback onStop(stop, [&] { owner.post([&ran, h = std::move(held)] { ran = true; }); });
        waiting.set_value();
        std::mutex m;
        std::condition_variable_any cv;
        std::unique_lock<std::mutex> lk(m);
        cv.wait(lk, stop, [] { return false; });
    });
    waiting.get_future().wait();
    EXPECT_EQ(owner.stopAll(), 0u);
    EXPECT_FALSE(ran.load());
    EXPECT_TRUE(watch.expired());
}

TEST_F(ThreadOwnerTest, AThreadThatIgnoresItsStopIsNamedAndJoinedByALaterStop) {
    ThreadOwner owner;
    Gate gate;
    std::promise<void> started;
    auto t = owner.spawn("stubborn", [&](std::stop_token) {
        started.set_value();
        gate.wait();
    });
    started.get_future().wait();
    EXPECT_EQ(owner.stopAll(std::chrono::milliseconds(0)), 1u);
    bool named = false;
    for (const auto& l : sinkLines())
        named |= l.text.find("thread stubborn did not end at exit") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_FALSE(t->finished());
    gate.release();
    EXPECT_EQ(owner.stopAll(), 0u);
    EXPECT_TRUE(t->finished());
    EXPECT_EQ(owner.threadCount(), 0u);
}

TEST_F(ThreadOwnerTest, FailuresAreLoggedAndThePoolGoesOn) {
    ThreadOwner owner;
    owner.post([] { throw std::runtime_error("pooled failure"); });
    owner.spawn("failing", [](std::stop_token) { throw std::runtime_error("thread failure"); });
    std::promise<void> next;
    owner.post([&] { next.set_value(); });
    next.get_future().wait();
    EXPECT_EQ(owner.stopAll(), 0u);
    eng->runFrames(1);  // the threads' error lines reach the main thread
    std::string all;
    for (const auto& e : engineLog()) all += e.text + "\n";
    EXPECT_NE(all.find("pooled work: pooled failure"), std::string::npos) << all;
    EXPECT_NE(all.find("thread failing: thread failure"), std::string::npos) << all;
}

TEST_F(ThreadOwnerTest, TheApplicationsExitEndsEveryThreadOfTheProcess) {
    ThreadOwner& owner = ThreadOwner::process();
    owner.stopAll();  // what earlier tests of this process left
    GameApp::populateFirstScene(*eng, {});
    eng->runFrames(1);
    PulseTimer::Instance().AddPulseAction(PulseTimer::Action([] {}));  // asleep on the manual clock
    std::atomic<bool> pooledEnded{false}, dedicatedEnded{false};
    owner.post([&] {
        while (clock->sleepMsOrStop(50, ThreadOwner::currentStopToken())) {
        }
        pooledEnded = true;
    });
    auto t = owner.spawn("script", [&](std::stop_token stop) {
        while (clock->sleepMsOrStop(50, stop)) {
        }
        dedicatedEnded = true;
    });
    clock->waitForSleepers(3);
    EXPECT_TRUE(PulseTimer::Instance().running());
    eng->applicationExit();
    EXPECT_EQ(owner.threadCount(), 0u);
    EXPECT_TRUE(pooledEnded.load());
    EXPECT_TRUE(dedicatedEnded.load());
    EXPECT_TRUE(t->finished());
    EXPECT_FALSE(PulseTimer::Instance().running());
    // An action added later starts the pulse again.
    PulseTimer::Instance().AddPulseAction(PulseTimer::Action([] {}));
    EXPECT_TRUE(PulseTimer::Instance().running());
    owner.stopAll();
}
