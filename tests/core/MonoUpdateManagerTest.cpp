/*
 * Checks callback lists driven by the engine: update listeners run once a frame, fixed-update
 * listeners once a fixed step, and a persistent controller object connects the lists to the
 * engine. The lists outlive an engine and may change during a pass or from other threads. A
 * listener is removed by an equal delegate, one with the same target and operation, so the caller
 * need not keep the one it added.
 */
#include <stdexcept>
#include <string>

#include "CoreFixture.h"
#include "core/MonoUpdateManager.h"

namespace {
// The manager is made after the base has set up and dropped before the base tears down, so its
// life lies within that of the base fixture's state.
class MonoTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        mgr = std::make_unique<MonoUpdateManager>();
        eng->runFrames(1);  // the controller starts
    }
    void TearDown() override {
        mgr.reset();
        CoreTest::TearDown();
    }
    std::unique_ptr<MonoUpdateManager> mgr;
    std::vector<std::string> calls;
};
}  // namespace

TEST_F(MonoTest, TheControllerIsAPersistentObjectNamedMonoController) {
    engine::Node* n = eng->findObject("MonoController");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(mgr->controller(), n->getComponent<MonoController>());
    EXPECT_TRUE(eng->isPersistent(n));
    eng->registerScene("Next", [](engine::Engine&) {});
    eng->loadScene("Next");
    eng->runFrames(1);
    EXPECT_EQ(eng->findObject("MonoController"), n);
    MonoController::m_DontDestroyOnLoad(nullptr);  // ignored
}

TEST_F(MonoTest, RunForEveryTickCountsUpThenCallsBackOnce) {
    std::vector<int> a, b;
    int doneA = 0, doneB = 0;
    mgr->RunForEveryTick(
        3, [&](int n) { a.push_back(n); }, [&] { ++doneA; });
    mgr->RunForEveryTick(
        2, [&](int n) { b.push_back(n); }, [&] { ++doneB; });
    eng->runFixedSteps(1);
    EXPECT_EQ(a, (std::vector<int>{1}));
    EXPECT_EQ(b, (std::vector<int>{1}));
    // Step 2 ends the two-tick runner. The three-tick one ends at step 3, the first of the five
    // below, and the remaining four add nothing.
    eng->runFixedSteps(1);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(doneA, 0);
    eng->runFixedSteps(5);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b, (std::vector<int>{1, 2}));
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(mgr->fixedUpdateCount(), 0u);
    mgr->RunForEveryTick(1, [&](int n) { a.push_back(10 * n); });  // no callback
    eng->runFixedSteps(2);
    EXPECT_EQ(a.back(), 10);
}

TEST_F(MonoTest, ACallbackRemovingItselfKeepsTheStepGoing) {
    // Declared before it is assigned because the lambda captures it by reference and passes the
    // same delegate to the removal.
    MonoUpdateManager::Callback self;
    self = MonoUpdateManager::Callback::keyed(this, "self", [&] {
        calls.push_back("self");
        mgr->RemoveFixUpdateListener(self);
    });
    mgr->AddFixUpdateListener(self);
    mgr->AddFixUpdateListener(MonoUpdateManager::Callback([&] { calls.push_back("after"); }));
    eng->runFixedSteps(2);
    // Step 1 runs both, step 2 only the second: the removal in mid-pass did not skip the listener
    // behind it.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after", "after"}));
}

TEST_F(MonoTest, AddedDuringAFrameRunsFromTheNextAndRemovalIsByTargetAndOperation) {
    struct Ticker {
        int n = 0;
        void tick() { ++n; }
    } t;
    mgr->AddUpdateListener(MonoUpdateManager::Callback([&] {
        if (calls.empty()) mgr->AddUpdateListener({&t, &Ticker::tick});
        calls.push_back("frame");
    }));
    eng->runFrames(1);
    EXPECT_EQ(t.n, 0);
    eng->runFrames(1);
    EXPECT_EQ(t.n, 1);
    mgr->RemoveUpdateListener({&t, &Ticker::tick});                 // a fresh delegate of the same pair
    mgr->RemoveUpdateListener(MonoUpdateManager::Callback([] {}));  // absent: nothing
    eng->runFrames(3);
    EXPECT_EQ(t.n, 1);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(MonoTest, AThrowingCallbackEndsThatStepsPassOnly) {
    int throws = 0, after = 0;
    mgr->AddFixUpdateListener(MonoUpdateManager::Callback([&] {
        if (++throws == 1) throw std::runtime_error("step failed");
    }));
    mgr->AddFixUpdateListener(MonoUpdateManager::Callback([&] { ++after; }));
    // Step 1 throws before the second listener is reached; step 2 reaches it, so after ends at 1.
    eng->runFixedSteps(2);
    EXPECT_EQ(after, 1);
    auto log = engineLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].text, "step failed");
}

TEST_F(MonoTest, ATickRunnerWhoseLastCallThrowsStillEnds) {
    // Hides the fixture's calls vector within this test.
    int calls = 0;
    mgr->RunForEveryTick(2, [&](int n) {
        ++calls;
        if (n == 2) throw std::runtime_error("last tick failed");
    });
    eng->runFixedSteps(4);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(mgr->fixedUpdateCount(), 0u);
}

TEST_F(MonoTest, ANewEngineGetsAControllerForTheSameLists) {
    int frames = 0;
    mgr->AddUpdateListener(MonoUpdateManager::Callback([&] { ++frames; }));
    eng->runFrames(1);
    EXPECT_EQ(frames, 1);
    // The old engine goes first; a plain assignment would build the new one while the old still
    // lived.
    eng.reset();
    eng = std::make_unique<engine::Engine>(clock);
    EXPECT_NE(mgr->controller(), nullptr);
    eng->runFrames(2);
    EXPECT_EQ(frames, 3);
}

TEST_F(MonoTest, ListsChangeSafelyFromManyThreads) {
    std::vector<std::thread> ts;
    for (int t = 0; t < 4; ++t)
        ts.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Keys cannot clash: i stays below 200, so thread 3 uses 3000 to 3199, and each
                // removal hits only the delegate its own thread added.
                auto d = MonoUpdateManager::Callback::keyed(&ts, std::to_string(t * 1000 + i), [] {});
                mgr->AddFixUpdateListener(d);
                mgr->RemoveFixUpdateListener(d);
            }
        });
    for (int i = 0; i < 20; ++i) eng->runFixedSteps(1);
    for (auto& t : ts) t.join();
    EXPECT_EQ(mgr->fixedUpdateCount(), 0u);
}
