/*
 * Drives an engine by hand on a ManualClock and checks what its frame loop does to behaviours.
 * Recorder appends its one-off callbacks to a shared log and counts the repeated ones, so a test
 * can run a chosen number of frames and then compare the exact order of events. The fixture gives
 * each test a fresh clock, engine and log. The last test needs no engine and searches a bare node
 * tree.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/EngineLog.h"

using namespace engine;

namespace {

struct Recorder : Behaviour {
    // Borrowed, not owned: several recorders write to the same vector, which makes their relative
    // order visible.
    std::vector<std::string>* log;
    std::string tag;
    Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void awake() override { log->push_back(tag + ".awake"); }
    void start() override { log->push_back(tag + ".start"); }
    // Counted rather than logged, so running more frames does not change the expected log.
    void update() override { ++updates; }
    void fixedUpdate() override { ++fixed; }
    void onDestroy() override { log->push_back(tag + ".destroy"); }
    void onApplicationQuit() override { log->push_back(tag + ".quit"); }
    int updates = 0, fixed = 0;
};

struct Thrower : Behaviour {
    void update() override { throw std::runtime_error("boom"); }
};

struct LoopFixture : ::testing::Test {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine eng{clock};
    std::vector<std::string> log;
};

TEST_F(LoopFixture, SceneObjectsAllWakeBeforeAnyStarts) {
    eng.registerScene("First", [&](Engine& e) {
        e.createObject("a")->addComponent<Recorder>(&log, "a");
        e.createObject("b")->addComponent<Recorder>(&log, "b");
    });
    eng.loadScene("First");
    eng.runFrames(1);
    // Creation order holds within each phase, and b.awake comes before a.start, so start code may
    // rely on its scene neighbours having woken.
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "b.awake", "a.start", "b.start"}));
}

TEST_F(LoopFixture, FixedStepsFollowElapsedTimeNotFrames) {
    auto* r = eng.createObject("n")->addComponent<Recorder>(&log, "n");
    eng.runFrames(1, 0.0);    // start
    eng.runFrames(10, 0.01);  // 0.1 s: five fixed steps
    EXPECT_EQ(r->fixed, 5);
    EXPECT_EQ(r->updates, 11);  // the first frame starts and updates
    eng.runFixedSteps(3);
    EXPECT_EQ(r->fixed, 8);
    // The frames gave 0.1 s and the three direct steps add 0.02 s each, so fixed steps run by hand
    // also move engine time.
    EXPECT_NEAR(eng.time(), 0.16, 1e-9);
}

TEST_F(LoopFixture, SceneChangeKeepsPersistentObjects) {
    Node* keep = eng.createObject("keep");
    keep->addComponent<Recorder>(&log, "keep");
    eng.dontDestroyOnLoad(keep);
    eng.createObject("gone")->addComponent<Recorder>(&log, "gone");
    eng.registerScene("Next", [](Engine&) {});
    eng.loadScene("Next");
    eng.runFrames(1);
    EXPECT_EQ(eng.findObject("keep"), keep);
    EXPECT_EQ(eng.findObject("gone"), nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "gone.destroy"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "keep.destroy"), log.end());
}

TEST_F(LoopFixture, ThrowingBehaviourIsLoggedAndTheLoopGoesOn) {
    std::vector<LogEntry> entries;
    // The callback holds entries by reference, so it is unsubscribed before the ASSERT below,
    // which can return early.
    int token = EngineLog::subscribe([&](const LogEntry& e) { entries.push_back(e); });
    EngineLog::setEchoToStderr(false);
    eng.createObject("t")->addComponent<Thrower>();
    auto* r = eng.createObject("n")->addComponent<Recorder>(&log, "n");
    eng.runFrames(3);
    EngineLog::setEchoToStderr(true);
    EngineLog::unsubscribe(token);
    EXPECT_EQ(r->updates, 3);
    // At least one entry per frame: a behaviour that throws is called again on the next frame.
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, LogType::Exception);
    EXPECT_EQ(entries[0].text, "boom");
}

TEST_F(LoopFixture, DeferredDestroyHappensAtFrameEndAndHandlesDie) {
    Node* n = eng.createObject("n");
    n->addComponent<Recorder>(&log, "n");
    NodeRef ref(n);
    eng.runFrames(1);
    eng.destroy(n);
    // destroy only schedules the removal; the node and its handle stay usable until the next frame
    // has run.
    EXPECT_TRUE(ref.alive());
    eng.runFrames(1);
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(log.back(), "n.destroy");
}

TEST_F(LoopFixture, ApplicationExitRunsOnce) {
    eng.createObject("n")->addComponent<Recorder>(&log, "n");
    eng.applicationExit();
    eng.applicationExit();
    EXPECT_EQ(std::count(log.begin(), log.end(), "n.quit"), 1);
}

TEST(NodeTree, PathLookupAndDeepSearch) {
    auto root = Node::create("root");
    root->createChild("Scroll View")->createChild("Viewport")->createChild("Content");
    root->createChild("other");
    EXPECT_NE(root->find("Scroll View/Viewport/Content"), nullptr);
    EXPECT_EQ(root->find("Scroll View/Missing"), nullptr);
    EXPECT_EQ(root->find(""), root.get());
    EXPECT_EQ(root->findDeep("Content"), root->find("Scroll View/Viewport/Content"));
}

}  // namespace
