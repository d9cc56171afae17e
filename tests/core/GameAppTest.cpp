/*
 * Checks the order of the application's start-up, per-frame and exit steps by replacing each with
 * a function that writes its name to a list. The steps are handed to populateFirstScene, a first
 * frame runs the start-up, and applicationExit runs the closing steps. Failing steps are told
 * apart by phase: one at start-up ends the sequence, while one at exit is logged and the rest go
 * on.
 */
#include <stdexcept>
#include <string>

#include "CoreFixture.h"
#include "core/EventCenter.h"
#include "core/GameApp.h"

namespace {
class GameAppTest : public CoreTest {
  protected:
    std::vector<std::string> order;
    GameApp::Steps recording() {
        // The returned closures keep the bare pointer to the name, so pass only string literals or
        // text that outlives the app.
        auto rec = [this](const char* name) { return [this, name] { order.push_back(name); }; };
        GameApp::Steps s;
        // The name recorded here depends on state: it shows that the main thread was already known
        // when the first step ran. The packaged-files step does the same for the event bus.
        s.initWindowManager = [this] {
            order.push_back(Loom::isMainThread() ? "windows(main recorded)" : "windows");
        };
        s.initConsole = rec("console");
        s.initErrorCollector = rec("errors");
        s.disableMultiTouch = rec("touch");
        s.initPackagedFiles = [this] {
            order.push_back(EventCenter::Exists() ? "files(bus exists)" : "files");
        };
        s.initDatabase = rec("database");
        s.initManagers = rec("managers");
        s.initWindows = rec("hidden windows");
        s.applySettings = rec("settings");
        s.showStartScreen = rec("login screen");
        s.initLogin = rec("login service");
        s.everyFrame = rec("frame");
        s.closeClientSocket = rec("close client");
        s.closeSinglePlayerServer = rec("close single-player server");
        s.closeLocalNetworkHost = rec("close host");
        s.quitLogin = rec("quit login");
        return s;
    }
};
}  // namespace

TEST_F(GameAppTest, StartUpRunsOnceInOrderAndExitClosesInOrder) {
    // The fixture has already made a dispatcher. With it gone, finding a "Loom" object afterwards
    // proves that populateFirstScene made one.
    eng->destroyImmediate(loom->node());  // the first scene brings its own dispatcher
    GameApp* app = GameApp::populateFirstScene(*eng, recording());
    ASSERT_NE(eng->findObject("Loom"), nullptr);
    eng->runFrames(1);
    // The whole start-up and the first per-frame call fit into one frame, hence "frame" at the
    // end.
    EXPECT_EQ(order, (std::vector<std::string>{"windows(main recorded)", "console", "errors", "touch",
                                               "files(bus exists)", "database", "managers", "hidden windows",
                                               "settings", "login screen", "login service", "frame"}));
    EXPECT_TRUE(eng->isPersistent(app->node()));
    order.clear();
    eng->runFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"frame", "frame"}));
    order.clear();
    eng->applicationExit();
    EXPECT_EQ(order, (std::vector<std::string>{"close client", "close single-player server", "close host",
                                               "quit login"}));
}

TEST_F(GameAppTest, AFailingExitStepIsLoggedAndTheLaterOnesStillRun) {
    auto steps = recording();
    // The replacements throw without recording a name, so only the two later steps can show up in
    // the list.
    steps.closeClientSocket = [] { throw std::runtime_error("client socket: gone"); };
    steps.closeSinglePlayerServer = [] { throw std::runtime_error("single-player server: bind failed"); };
    GameApp::populateFirstScene(*eng, std::move(steps));
    eng->runFrames(1);
    order.clear();
    eng->applicationExit();
    EXPECT_EQ(order, (std::vector<std::string>{"close host", "quit login"}));
    auto log = engineLog();
    // engineLog returns everything since SetUp and does not drain, so a count of two also shows
    // that start-up logged nothing.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].text, "client socket: gone");
    EXPECT_EQ(log[1].text, "single-player server: bind failed");
}

TEST_F(GameAppTest, AFailingStepEndsStartUpThere) {
    auto steps = recording();
    steps.initDatabase = [] { throw std::runtime_error("已经有另一个客户端正在运行了！"); };
    GameApp::populateFirstScene(*eng, std::move(steps));
    eng->runFrames(1);
    // Everything from "database" to "login service" is absent, but the per-frame step still runs
    // after the failed start-up.
    EXPECT_EQ(order, (std::vector<std::string>{"windows(main recorded)", "console", "errors", "touch",
                                               "files(bus exists)", "frame"}));
    auto log = engineLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].text, "已经有另一个客户端正在运行了！");
}

TEST_F(GameAppTest, EmptyStepsAreSkipped) {
    // All steps are empty functions here. Calling one would throw and leave a line in the engine
    // log, so the empty log shows that they are skipped.
    GameApp::populateFirstScene(*eng, {});
    eng->runFrames(1);
    eng->applicationExit();
    EXPECT_TRUE(engineLog().empty());
    EXPECT_TRUE(EventCenter::Exists());
}

TEST(GameAppRandom, SeededFromTheLocalMillisecond) {
    const int ms = GameApp::localMillisecond();
    EXPECT_GE(ms, 0);
    EXPECT_LT(ms, 1000);
    // The travel mode draws its run seed from it.
    const int seed = GameApp::ran.Next(100000, 999999);
    EXPECT_GE(seed, 100000);
    // The upper bound passed to Next is exclusive, so 999999 itself is not drawn.
    EXPECT_LT(seed, 999999);
}
