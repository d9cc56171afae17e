#include <gtest/gtest.h>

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
#include "server/host/BotServerSocket.h"
#include "story/Dialogue.h"
#include "story/StoryDialogue.h"
#include "story/levels/StoryLevels.h"
#include "ui/ConfirmBox.h"
#include "ui/UIManager.h"
#include "ui/UiRegistry.h"
#include "ui/system/EcoController.h"
#include "ui/system/GameSetting.h"
#include "ui/system/SystemRegistry.h"
#include "ui/system/TstConsole.h"

namespace fs = std::filesystem;

namespace {

// Collects the engine's errors and exceptions while it lives.
struct Errors {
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
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lk(m);
        return std::move(lines);
    }
    std::mutex m;
    std::vector<std::string> lines;
    int token = 0;
};

TEST(ShippedTemplates, EveryTemplateBuildsWithoutAnError) {
    registerUiClasses();
    registerUiSystemClasses();
    client::registerClientClasses();
    registerStoryLevels();
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine eng(clock);
    Errors errors;
    int built = 0;
    for (const char* folder : {"UIPrefab", "UIComponent", "GamePrefab"}) {
        const fs::path dir = fs::path(QUORVANE_ASSETS_DIR) / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& f : fs::directory_iterator(dir)) {
            if (f.path().extension() != ".json") continue;
            const std::string path = std::string(folder) + "/" + f.path().stem().string();
            engine::Node* n = engine::instantiate(path, nullptr);
            EXPECT_NE(n, nullptr) << path;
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
    const int coins = eco.coin();
    auto* console = ui.FindWindow<TstConsole>();

    EXPECT_TRUE(console->InputCommand("coin 50"));
    EXPECT_EQ(eco.coin(), coins + 50);
    ASSERT_TRUE(rewards->IsShowing());
    EXPECT_EQ(rewards->m_textInfo->text, "获得金币 *50");
    ui.HideWindow<GetObject>();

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

// Runs the first scene with the game's start-up in a fresh data folder, then the body, then cleans up.
void inFirstScene(const std::string& folder,
                  const std::function<void(engine::Engine&, Errors&, const fs::path&)>& body) {
    const fs::path data = fs::temp_directory_path() / (folder + "-" + std::to_string(::getpid()));
    fs::remove_all(data);
    app::launchSettings().dataDir = data.string();
    net::serverDefaults().singlePlayerPort = 0;  // parallel runs never clash on the game's port
    auto clock = std::make_shared<engine::ManualClock>();
    engine::setClock(clock);
    {
        engine::Engine eng(clock);
        Errors errors;
        app::registerFirstScene(eng);
        eng.loadSceneNow(app::kFirstScene);
        eng.runFrames(3);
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

TEST(StartUp, TheClientIdentifierComesFromTheBuildUnlessTheEnvironmentSetsOneAndAMalformedOneStopsTheLogin) {
    ::unsetenv("QUORVANE_CLIENT_ID");
    EXPECT_EQ(app::LaunchSettings{}.clientId, QUORVANE_BUILD_CLIENT_ID);
    EXPECT_TRUE(TapTapAuthme::isValidClientId(QUORVANE_BUILD_CLIENT_ID));
    ::setenv("QUORVANE_CLIENT_ID", "abcdefghij12345678", 1);
    EXPECT_EQ(app::LaunchSettings{}.clientId, "abcdefghij12345678");
    ::unsetenv("QUORVANE_CLIENT_ID");

    app::launchSettings().clientId = "not-an-identifier";
    inFirstScene("quorvane-clientid", [](engine::Engine& eng, Errors& errors, const fs::path&) {
        auto lines = errors.take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("QUORVANE_CLIENT_ID must be 18 letters and digits"), std::string::npos);
        EXPECT_EQ(lines[0].find("not-an-identifier"), std::string::npos);
        EXPECT_TRUE(UIManager::Instance().FindWindow<LoginUI>()->IsShowing());  // step 13 came before
        eng.applicationExit();
    });
    app::launchSettings().clientId = app::LaunchSettings::defaultClientId();
}

}  // namespace
