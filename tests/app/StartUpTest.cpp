/*
 * Builds the shipped JSON templates one by one, then runs the first scene's start-up and exit on
 * real files in a temporary folder. The start-up tests go through inFirstScene, which sets the
 * shared launch settings, server defaults and clock, loads the scene, runs three frames, hands
 * over to the test's body and then cleans up. Errors gathers what the engine logs meanwhile, and a
 * body drains it with take() to check one phase at a time. The settings and singletons are
 * process-wide, so a test that changes one beyond what inFirstScene resets has to put it back
 * itself.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>

#include "app/LaunchSettings.h"
#include "app/StartUp.h"
#include "client/ClientController.h"
#include "client/ClientRegistry.h"
#include "core/Singleton.h"
#include "data/FileMgr.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Ui.h"
#include "menus/LoginUI.h"
#include "menus/MainMenu.h"
#include "menus/TapTapAuthme.h"
#include "menus/achievements/AchieveController.h"
#include "menus/achievements/AchievementTip.h"
#include "menus/common/GetObject.h"
#include "net/MainClientSocket.h"
#include "net/TcpSocket.h"
#include "server/host/BotServerSocket.h"
#include "story/Dialogue.h"
#include "story/StoryDialogue.h"
#include "story/levels/StoryLevels.h"
#include "ui/BugglyMgr.h"
#include "ui/ConfirmBox.h"
#include "ui/Error.h"
#include "ui/UIManager.h"
#include "ui/UiRegistry.h"
#include "ui/system/EcoController.h"
#include "ui/system/GameSetting.h"
#include "ui/system/SystemRegistry.h"
#include "ui/system/TstCaller.h"
#include "ui/system/TstConsole.h"

namespace fs = std::filesystem;

namespace {

// Collects the engine's errors and exceptions while it lives.
struct Errors {
    // The subscription captures this, so the object must stay where it was built until the
    // destructor unsubscribes. Echoing to stderr is off meanwhile, because some tests raise errors
    // on purpose.
    Errors() {
        engine::EngineLog::setEchoToStderr(false);
        token = engine::EngineLog::subscribe([this](const engine::LogEntry& e) {
            if (e.type == engine::LogType::Error || e.type == engine::LogType::Exception) {
                std::lock_guard<std::mutex> lk(m);
                lines.push_back(e.text);
            }
        });
    }
    ~Errors() {
        engine::EngineLog::unsubscribe(token);
        engine::EngineLog::setEchoToStderr(true);
    }
    // Moving the vector out leaves it empty, so a call returns only what was logged since the call
    // before. The returned vector is built before the lock is released.
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lk(m);
        return std::move(lines);
    }
    // Guards lines, which the log callback fills and take() empties.
    std::mutex m;
    std::vector<std::string> lines;
    int token = 0;
};

TEST(ShippedTemplates, EveryTemplateBuildsWithoutAnError) {
    // The class registrations come before the first instantiate, so that the templates are built
    // with the game's own classes known.
    registerUiClasses();
    registerUiSystemClasses();
    client::registerClientClasses();
    registerStoryLevels();
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng(clock);
    Errors errors;
    // Counts the templates tried. Missing folders are skipped below, so without the final check on
    // this count a wrong assets path would pass with nothing built.
    int built = 0;
    for (const char* folder : {"UIPrefab", "UIComponent", "GamePrefab"}) {
        const fs::path dir = fs::path(QUORVANE_ASSETS_DIR) / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& f : fs::directory_iterator(dir)) {
            if (f.path().extension() != ".json") continue;
            // The template path is the folder and the file name without its extension:
            // UIPrefab/LoginUI.json would become "UIPrefab/LoginUI".
            const std::string path = std::string(folder) + "/" + f.path().stem().string();
            engine::Node* n = engine::instantiate(path, nullptr);
            EXPECT_NE(n, nullptr) << path;
            // The list is drained inside the loop so that a failure can name a template's path
            // instead of one lump at the end.
            for (const auto& e : errors.take()) ADD_FAILURE() << path << ": " << e;
            if (n) eng.destroyImmediate(n);
            ++built;
        }
    }
    EXPECT_GT(built, 0);
}

// The economy starts from the shipped rows, the reward window waits hidden, and the console's coin
// command reaches both.
void checkEconomyAndRewards(engine::Engine& eng) {
    auto& ui = UIManager::Instance();
    auto* rewards = ui.FindWindow<GetObject>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_FALSE(rewards->IsShowing());
    ASSERT_TRUE(Singleton<EcoController>::Exists());
    auto& eco = EcoController::Instance();
    // The balance is read, not assumed, so the checks below hold whatever the shipped rows grant,
    // as long as it stays under 99950 and the large withdrawal is refused.
    const int coins = eco.coin();
    auto* console = ui.FindWindow<TstConsole>();

    EXPECT_TRUE(console->InputCommand("coin 50"));
    EXPECT_EQ(eco.coin(), coins + 50);
    ASSERT_TRUE(rewards->IsShowing());
    EXPECT_EQ(rewards->m_textInfo->text, "获得金币 *50");
    // Hidden again so that the last check can tell that the refused change did not reopen it.
    ui.HideWindow<GetObject>();

    // A change that would overdraw is refused whole: the command returns false and the balance
    // stays as it was. With 100 coins at the start, the box would say 100000 needed and 150 owned.
    EXPECT_FALSE(console->InputCommand("coin -100000"));
    eng.runFrames(1);
    EXPECT_NE(console->logs.find("金币变更被拒绝。"), std::string::npos);
    auto* box = ui.FindWindow<ConfirmBox>();
    ASSERT_TRUE(box && box->IsShowing());
    EXPECT_EQ(box->m_textMessage->text,
              "您的金币不足噢！\n需要: 100000  拥有: " + std::to_string(coins + 50));
    EXPECT_EQ(eco.coin(), coins + 50);
    EXPECT_FALSE(rewards->IsShowing());
}

// Runs the first scene with the game's start-up (or the given steps) in a fresh data folder, then the
// body, then cleans up. `before` runs once the engine exists, before the scene starts.
void inFirstScene(const std::string& folder,
                  const std::function<void(engine::Engine&, Errors&, const fs::path&)>& body,
                  GameApp::Steps steps = app::gameSteps(),
                  const std::function<void(const fs::path&)>& before = {}) {
    // The process id keeps test programs running side by side out of each other's folder. Clearing
    // it first removes what an earlier run with the same id may have left.
    const fs::path data = fs::temp_directory_path() / (folder + "-" + std::to_string(::getpid()));
    fs::remove_all(data);
    app::launchSettings().dataDir = data.string();
    // Port 0 lets the system pick a free port; the bound one is read back through boundPort().
    net::serverDefaults().singlePlayerPort = 0;  // parallel runs never clash on the game's port
    auto clock = std::make_shared<engine::ManualClock>();
    engine::setClock(clock);
    {
        // The inner scope destroys the collector and then the engine before the files are shut
        // down and the folder is deleted.
        engine::Engine eng(clock);
        Errors errors;
        // Runs after the folder, port and clock are set, so it can override them, and with the
        // collector already listening.
        if (before) before(data);
        app::registerFirstScene(eng, std::move(steps));
        eng.loadSceneNow(app::kFirstScene);
        eng.runFrames(3);
        // A failed ASSERT in the body returns from the body alone, so the cleanup below still
        // runs.
        body(eng, errors, data);
        UIManager::ResetForTests();
    }
    FileMgr::Shutdown();
    engine::setClock(nullptr);
    fs::remove_all(data);
}

TEST(StartUp, TheFirstSceneBringsUpWhatTheGameHasAndExitClosesTheServer) {
    inFirstScene("quorvane-startup", [](engine::Engine& eng, Errors& errors, const fs::path& data) {
        EXPECT_TRUE(errors.take().empty());
        EXPECT_NE(eng.findObject("Loom"), nullptr);
        EXPECT_NE(eng.findObject("GameApp"), nullptr);
        EXPECT_NE(UIManager::Instance().FindWindow<TstConsole>(), nullptr);
        EXPECT_NE(UIManager::Instance().FindWindow<GameSetting>(), nullptr);
        // The casts give both windows the one pointer type that the braced list needs.
        for (UIWindow* w : {static_cast<UIWindow*>(UIManager::Instance().FindWindow<Dialogue>()),
                            static_cast<UIWindow*>(UIManager::Instance().FindWindow<StoryDialogue>())}) {
            ASSERT_NE(w, nullptr);
            EXPECT_FALSE(w->IsShowing());
        }
        for (const char* f :
             {"GameData.db", "playerdata.db", "EnvData.db", "minor/classic.db", "LevelData.db"})
            EXPECT_TRUE(fs::exists(data / f)) << f;
        EXPECT_FALSE(eng.input().multiTouchEnabled());
        EXPECT_TRUE(Singleton<client::ClientController>::Exists());  // and with it the client socket
        EXPECT_TRUE(Singleton<net::MainClientSocket>::Exists());
        EXPECT_TRUE(Singleton<TapTapAuthme>::Exists());
        auto* login = UIManager::Instance().FindWindow<LoginUI>();
        ASSERT_NE(login, nullptr);
        EXPECT_TRUE(login->IsShowing());
        EXPECT_EQ(login->currentLayer(), 2);
        ASSERT_NE(UIManager::Instance().FindWindow<MainMenu>(), nullptr);
        EXPECT_FALSE(UIManager::Instance().FindWindow<MainMenu>()->IsShowing());
        ASSERT_TRUE(Singleton<net::BotServerSocket>::Exists());
        EXPECT_GT(net::BotServerSocket::Instance().boundPort(), 0);
        // A failed ASSERT in there ends only the helper; the checks below still run.
        checkEconomyAndRewards(eng);
        // The achievements listen from start-up; their pop-up waits hidden.
        ASSERT_TRUE(Singleton<client::AchieveController>::Exists());
        EXPECT_EQ(client::AchieveController::Instance().count(), 19);
        auto* tip = UIManager::Instance().FindWindow<client::AchievementTip>();
        ASSERT_NE(tip, nullptr);
        EXPECT_FALSE(tip->IsShowing());
        eng.applicationExit();
        EXPECT_TRUE(errors.take().empty());
    });
}

// The game's steps, each recorded by its number as it runs (the frame step is left alone).
GameApp::Steps recordedSteps(std::vector<std::string>& order) {
    // Each wrapped step keeps a copy of the original and a reference to order, so order must
    // outlive the engine that runs the steps, exit steps included.
    GameApp::Steps s = app::gameSteps();
    auto wrap = [&order](std::function<void()>& step, std::string name) {
        step = [inner = step, name, &order] {
            order.push_back(name);
            // An empty step is still recorded, but calling an empty std::function would throw.
            if (inner) inner();
        };
    };
    wrap(s.initWindowManager, "3 window manager");
    wrap(s.initConsole, "4 console");
    wrap(s.initErrorCollector, "5 error collector");
    wrap(s.disableMultiTouch, "6 multi-touch off");
    wrap(s.initPackagedFiles, "8 packaged files");
    wrap(s.initDatabase, "9 databases");
    wrap(s.initManagers, "10 managers");
    wrap(s.initWindows, "11 hidden windows");
    wrap(s.applySettings, "12 settings");
    wrap(s.showStartScreen, "13 start screen");
    wrap(s.initLogin, "14 login");
    wrap(s.closeClientSocket, "exit client socket");
    wrap(s.closeSinglePlayerServer, "exit single-player server");
    wrap(s.closeLocalNetworkHost, "exit local-network host");
    wrap(s.quitLogin, "exit login");
    return s;
}

TEST(StartUp, TheStepsRunInTheirOrderAndAfterTheFirstFrameTheWindowsWaitHiddenUnderTheStartScreen) {
    std::vector<std::string> order;
    inFirstScene(
        "quorvane-steps",
        [&order](engine::Engine& eng, Errors& errors, const fs::path&) {
            // Comparing the whole list catches a step that is missing, repeated or out of place.
            EXPECT_EQ(order, (std::vector<std::string>{"3 window manager", "4 console", "5 error collector",
                                                       "6 multi-touch off", "8 packaged files", "9 databases",
                                                       "10 managers", "11 hidden windows", "12 settings",
                                                       "13 start screen", "14 login"}));
            auto& ui = UIManager::Instance();
            for (UIWindow* w : {static_cast<UIWindow*>(ui.FindWindow<MainMenu>()),
                                static_cast<UIWindow*>(ui.FindWindow<GetObject>()),
                                static_cast<UIWindow*>(ui.FindWindow<GameSetting>())}) {
                ASSERT_NE(w, nullptr);
                EXPECT_FALSE(w->IsShowing()) << w->className();
            }
            auto* login = ui.FindWindow<LoginUI>();
            ASSERT_TRUE(login && login->IsShowing());
            EXPECT_EQ(login->templateName() + "_" + std::to_string(login->currentLayer()), "LoginUI_2");
            // The first scene holds the menu scene's background and console button.
            EXPECT_NE(eng.findObject("Background"), nullptr);
            engine::Node* console = eng.findObject("Console");
            ASSERT_NE(console, nullptr);
            EXPECT_NE(console->find("TstCaller")->getComponent<TstCaller>(), nullptr);
            // Start-up's entries are dropped so that the next comparison sees the exit steps
            // alone.
            order.clear();
            eng.applicationExit();
            EXPECT_EQ(order, (std::vector<std::string>{"exit client socket", "exit single-player server",
                                                       "exit local-network host", "exit login"}));
            EXPECT_TRUE(errors.take().empty());
        },
        recordedSteps(order));
}

TEST(StartUp, ASecondClientOnAHeldDataFolderShowsTheErrorAndExitsWithoutMakingTheServer) {
    // Declared out here because the lock lasts as long as this descriptor is open, and it has to
    // cover the whole run of the scene.
    int held = -1;
    // The first client holds the data folder and the single-player port.
    auto firstClientsPort = net::TcpSocket::listen("127.0.0.1", 0, 1, nullptr);
    ASSERT_NE(firstClientsPort, nullptr);
    inFirstScene(
        "quorvane-held",
        [](engine::Engine& eng, Errors& errors, const fs::path&) {
            auto lines = errors.take();
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], "已经有另一个客户端正在运行了！");
            auto* error = UIManager::Instance().FindWindow<Error>();
            ASSERT_TRUE(error && error->IsShowing());
            EXPECT_NE(error->m_textErrorInf->text.find("已经有另一个客户端正在运行了！"), std::string::npos);
            // Start-up stopped before these windows were made, so they are absent and not merely
            // hidden.
            EXPECT_EQ(UIManager::Instance().FindWindow<LoginUI>(), nullptr);
            EXPECT_EQ(UIManager::Instance().FindWindow<MainMenu>(), nullptr);
            // The singleton may survive from an earlier test in the same process, so only a change
            // across the exit counts.
            const bool serverBefore = Singleton<net::BotServerSocket>::Exists();  // (another test's)
            eng.applicationExit();
            EXPECT_TRUE(errors.take().empty());  // nothing raised, no bind tried
            EXPECT_EQ(Singleton<net::BotServerSocket>::Exists(), serverBefore);
        },
        app::gameSteps(),
        [&](const fs::path& data) {
            BugglyMgr::ResetForTests();
            // inFirstScene has just deleted the folder, and open() with O_CREAT makes the file but
            // not its parent directory.
            fs::create_directories(data);
            held = ::open((data / FileMgr::kLockFile).c_str(), O_RDWR | O_CREAT, 0644);
            // flock belongs to the open file, not the process, so another open of this file
            // conflicts even within this one program. A failed open leaves -1, which fails here
            // too.
            ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
            // Replaces the port 0 set by inFirstScene with one already listened on, so an attempt
            // to bind it would fail instead of passing unnoticed.
            net::serverDefaults().singlePlayerPort = firstClientsPort->localPort();
        });
    BugglyMgr::StopForTests();
    ::close(held);
}

TEST(StartUp, TheClientIdentifierComesFromTheBuildUnlessTheEnvironmentSetsOneAndAMalformedOneStopsTheLogin) {
    ::unsetenv("QUORVANE_CLIENT_ID");
    // A fresh LaunchSettings is built for each check because the environment is read as the object
    // is made; the shared launchSettings() is left alone here.
    EXPECT_EQ(app::LaunchSettings{}.clientId, QUORVANE_BUILD_CLIENT_ID);
    EXPECT_TRUE(TapTapAuthme::isValidClientId(QUORVANE_BUILD_CLIENT_ID));
    ::setenv("QUORVANE_CLIENT_ID", "abcdefghij12345678", 1);
    // Ten letters and eight digits make the 18 characters a valid identifier needs.
    EXPECT_EQ(app::LaunchSettings{}.clientId, "abcdefghij12345678");
    ::unsetenv("QUORVANE_CLIENT_ID");

    // Malformed twice over: 17 characters, and hyphens among them.
    app::launchSettings().clientId = "not-an-identifier";
    inFirstScene("quorvane-clientid", [](engine::Engine& eng, Errors& errors, const fs::path&) {
        auto lines = errors.take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("QUORVANE_CLIENT_ID must be 18 letters and digits"), std::string::npos);
        // The message names the setting without repeating the rejected value.
        EXPECT_EQ(lines[0].find("not-an-identifier"), std::string::npos);
        EXPECT_TRUE(UIManager::Instance().FindWindow<LoginUI>()->IsShowing());  // step 13 came before
        eng.applicationExit();
    });
    // inFirstScene does not restore the identifier, so a later test in this process would
    // otherwise start with the malformed one.
    app::launchSettings().clientId = app::LaunchSettings::defaultClientId();
}

}  // namespace
