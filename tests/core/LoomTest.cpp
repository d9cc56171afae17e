/*
 * Checks how work moves between threads: queued actions run on the main thread in the next frame,
 * delayed ones in the first frame at or after their due time, and RunAsync runs items on a bounded
 * number of threads. Queueing alone runs nothing, so the tests drive frames themselves, and a
 * worker blocked on its action depends on the main thread to keep pumping.
 */
#include <atomic>
#include <condition_variable>
#include <stdexcept>
#include <string>

#include "CoreFixture.h"

using LoomTest = CoreTest;

TEST_F(LoomTest, AwakeRecordsTheMainThread) {
    EXPECT_EQ(Loom::mainThread(), std::this_thread::get_id());
    EXPECT_TRUE(Loom::isMainThread());
    bool onWorker = true;
    std::thread([&] { onWorker = Loom::isMainThread(); }).join();
    EXPECT_FALSE(onWorker);
    EXPECT_EQ(Loom::Current(), loom);
}

TEST_F(LoomTest, IfAsyncRunsAtOnceOnTheMainThreadAndQueuesElsewhere) {
    bool ran = false;
    // Null because nothing was queued: the action already ran inside the call. A worker's call
    // gives a record instead, whose finished flag turns true once a frame has run the action.
    EXPECT_EQ(Loom::QueueOnMainThreadIfAsync([&] { ran = true; }), nullptr);
    EXPECT_TRUE(ran);

    std::atomic<bool> workerRan{false};
    std::shared_ptr<LoomCallback> rec;
    std::thread([&] { rec = Loom::QueueOnMainThreadIfAsync([&] { workerRan = true; }); }).join();
    ASSERT_NE(rec, nullptr);
    EXPECT_FALSE(rec->finished.load());
    EXPECT_FALSE(workerRan.load());
    eng->runFrames(1);
    EXPECT_TRUE(workerRan.load());
    EXPECT_TRUE(rec->finished.load());
}

TEST_F(LoomTest, BlockedQueueOnTheMainThreadLogsAndRunsNothing) {
    bool ran = false;
    Loom::BlockedQueueOnMainThread([&] { ran = true; });
    // Two frames show that the refused action was dropped and not merely put off. Waiting for it
    // could not end, as the main thread would be waiting for itself.
    eng->runFrames(2);
    EXPECT_FALSE(ran);
    auto lines = sinkLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("[ERROR "), std::string::npos);
    EXPECT_NE(lines[0].text.find("BlockedQueueOnMainThread() cannot be called in main thread"),
              std::string::npos);
}

TEST_F(LoomTest, BlockedQueueFromAWorkerReturnsOnceTheActionRan) {
    std::atomic<bool> ran{false}, returned{false}, ranBeforeReturn{false};
    std::thread worker([&] {
        Loom::BlockedQueueOnMainThread([&] { ran = true; });
        ranBeforeReturn = ran.load();
        returned = true;
    });
    // Frames must run before the join: the worker sits in the blocked call until the main thread
    // runs its action, so joining first would deadlock.
    pumpUntil([&] { return returned.load(); });
    worker.join();
    EXPECT_TRUE(ranBeforeReturn.load());
}

TEST_F(LoomTest, AThrowingActionIsLoggedAndTheBatchGoesOn) {
    std::vector<int> order;
    std::shared_ptr<LoomCallback> thrower;
    std::atomic<bool> workerResumed{false};
    std::thread([&] {
        thrower = Loom::QueueOnMainThread([] { throw std::runtime_error("boom"); });
        Loom::QueueOnMainThread([&] { order.push_back(1); });
        Loom::QueueOnMainThread([&] { order.push_back(2); });
    }).join();
    std::thread blocked([&] {
        Loom::BlockedQueueOnMainThread([] { throw std::runtime_error("second"); });
        workerResumed = true;
    });
    // The second thread may not have queued its action by this frame, so only the first three are
    // checked now and pumpUntil covers the other. Its return shows that a throw still releases the
    // waiting caller.
    eng->runFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(thrower->finished.load());
    pumpUntil([&] { return workerResumed.load(); });
    blocked.join();
    auto log = engineLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].type, engine::LogType::Exception);
    EXPECT_EQ(log[0].text, "boom");
    EXPECT_EQ(log[1].text, "second");
}

TEST_F(LoomTest, ActionsFromTwoThreadsRunNextFrameEachInItsOrder) {
    std::vector<std::pair<int, int>> seen;
    auto produce = [&](int who) {
        for (int i = 0; i < 50; ++i) Loom::QueueOnMainThread([&seen, who, i] { seen.emplace_back(who, i); });
    };
    std::thread a(produce, 1), b(produce, 2);
    a.join();
    b.join();
    Loom::QueueOnMainThread([&] {
        // queued while the batch runs: waits for the next frame
        Loom::QueueOnMainThread([&] { seen.emplace_back(3, 0); });
    });
    eng->runFrames(1);
    ASSERT_EQ(seen.size(), 100u);
    // Indexed by producer number, 1 or 2, so slot 0 stays unused. The two threads may interleave
    // freely; only the order within each is checked.
    int next[3] = {0, 0, 0};
    for (auto [who, i] : seen) EXPECT_EQ(i, next[who]++);
    eng->runFrames(1);
    EXPECT_EQ(seen.size(), 101u);
}

TEST_F(LoomTest, DelayedItemRunsInTheFirstFrameAtItsDueTimeAfterImmediateWork) {
    eng->runFrames(1, 0.1);
    std::vector<std::string> order;
    const double due = eng->time() + 0.5;
    auto rec = Loom::QueueOnMainThread(
        [&] { order.push_back("delayed@" + std::to_string(eng->time() >= due)); }, 0.5);
    int frames = 0;
    while (order.empty()) {
        Loom::QueueOnMainThread([&] { order.push_back("immediate"); });
        eng->runFrames(1, 0.1);
        ++frames;
        if (order.size() == 1) order.clear();  // only the immediate one ran this frame
        ASSERT_LT(frames, 20);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"immediate", "delayed@1"}));
    EXPECT_GE(eng->time(), due);
    // One frame earlier the item was not yet due, so it ran in the first frame that could take it.
    EXPECT_LT(eng->time() - 0.1, due);
    EXPECT_TRUE(rec->finished.load());
    EXPECT_EQ(Loom::delayedCount(), 0u);
}

TEST_F(LoomTest, DelayedItemFromAWorkerUsesTheLastFrameTime) {
    eng->runFrames(10, 0.1);  // engine time 1.0
    std::shared_ptr<LoomCallback> rec;
    std::thread([&] { rec = Loom::QueueOnMainThread([] {}, 0.25); }).join();
    // Due at 1.0 + 0.25 = 1.25: the frames at 1.1 and 1.2 come too early, the one at 1.3 runs it.
    eng->runFrames(2, 0.1);
    EXPECT_FALSE(rec->finished.load());
    eng->runFrames(1, 0.1);
    EXPECT_TRUE(rec->finished.load());
}

TEST_F(LoomTest, CurrentMakesADispatcherWhenNoneIsLive) {
    eng->destroyImmediate(loom->node());
    EXPECT_FALSE(Loom::hasDispatcher());
    Loom* made = Loom::Current();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->node()->name(), "Loom");
    EXPECT_TRUE(eng->isPersistent(made->node()));
    Loom* offMain = nullptr;
    std::thread([&] { offMain = Loom::Current(); }).join();
    EXPECT_EQ(offMain, made);
}

TEST_F(LoomTest, RunAsyncRunsAtMostEightAtATime) {
    std::mutex gm;
    std::condition_variable cv;
    bool release = false;
    int running = 0, peak = 0, done = 0;
    auto item = [&] {
        std::unique_lock<std::mutex> lk(gm);
        ++running;
        peak = std::max(peak, running);
        cv.notify_all();
        // The wait lets go of gm, so the other items can get in and be counted while this one
        // keeps its slot.
        cv.wait(lk, [&] { return release; });
        --running;
        ++done;
        cv.notify_all();
    };
    for (int i = 0; i < Loom::maxThreads; ++i) Loom::RunAsync(item);
    {
        std::unique_lock<std::mutex> lk(gm);
        cv.wait(lk, [&] { return running == Loom::maxThreads; });
    }
    EXPECT_EQ(Loom::numThreads(), Loom::maxThreads);
    std::atomic<bool> ninthQueued{false};
    // On its own thread because RunAsync blocks its caller while no slot is free; called directly,
    // it would stop the test before release is set.
    std::thread ninth([&] {
        Loom::RunAsync(item);
        ninthQueued = true;
    });
    {
        std::lock_guard<std::mutex> lk(gm);
        EXPECT_FALSE(ninthQueued.load());  // no slot is free while the eight hold
        release = true;
    }
    cv.notify_all();
    ninth.join();
    Loom::RunAsync([] { throw std::runtime_error("dropped"); });
    std::unique_lock<std::mutex> lk(gm);
    // Counts the first batch plus the ninth item; the throwing one does not touch done.
    cv.wait(lk, [&] { return done == Loom::maxThreads + 1; });
    EXPECT_EQ(peak, Loom::maxThreads);
}
