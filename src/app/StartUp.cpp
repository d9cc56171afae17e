#include "app/StartUp.h"

#include "app/LaunchSettings.h"
#include "client/ClientController.h"
#include "client/ClientRegistry.h"
#include "core/Singleton.h"
#include "data/FileMgr.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/Events.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "menus/LoginUI.h"
#include "menus/MainMenu.h"
#include "menus/MenuWindows.h"
#include "menus/MultiPlayer.h"
#include "menus/TapTapAuthme.h"
#include "menus/achievements/AchieveController.h"
#include "menus/common/GetObject.h"
#include "menus/common/MenusCommonRegistry.h"
#include "net/MainClientSocket.h"
#include "server/host/BotServerSocket.h"
#include "server/host/MainServerSocket.h"
#include "story/Dialogue.h"
#include "story/StoryBattle.h"
#include "story/StoryDialogue.h"
#include "story/levels/StoryLevels.h"
#include "ui/AudioController.h"
#include "ui/BugglyMgr.h"
#include "ui/UIManager.h"
#include "ui/UiRegistry.h"
#include "ui/system/ConsoleServices.h"
#include "ui/system/EcoController.h"
#include "ui/system/GameSetting.h"
#include "ui/system/SystemRegistry.h"
#include "ui/system/TstConsole.h"

namespace app {

GameApp::Steps gameSteps() {
    GameApp::Steps s;
    s.initWindowManager = [] { Singleton<UIManager>::Init(); };
    s.initConsole = [] { UIManager::Instance().InitWindow<TstConsole>(); };
    s.initErrorCollector = [] { Singleton<BugglyMgr>::Init(); };
    s.disableMultiTouch = [] {
        if (engine::Engine* e = engine::Engine::current()) e->input().setMultiTouchEnabled(false);
    };
    s.initDatabase = [] {
        if (!launchSettings().dataDir.empty()) FileMgr::setDataFolder(launchSettings().dataDir);
        FileMgr::InitDatabase();
    };
    s.initManagers = [] {
        Singleton<EcoController>::Init();  // a missing Economy row stops start-up here
        ConsoleServices::instance().changeCoin = [](int amount) {
            return EcoController::Instance().ChangeCoin(amount);
        };
        Singleton<client::ClientController>::Init();   // with the client socket and its receive thread
        Singleton<client::AchieveController>::Init();  // then the pop-up, hidden
        Singleton<AudioController>::Init();
        Singleton<net::BotServerSocket>::Init();  // the single-player server listens from here on
    };
    s.initWindows = [] {
        UIManager::Instance().InitWindow<MainMenu>();
        UIManager::Instance().InitWindow<GetObject>();  // collects gains from here on
        ConsoleServices::instance().showRewards = [] { UIManager::Instance().ShowWindow<GetObject>(); };
        UIManager::Instance().InitWindow<GameSetting>();
        // The overlay is busy with its own set-up steps for its first 42 fixed steps.
        UIManager::Instance().InitWindow<Dialogue>();
        UIManager::Instance().InitWindow<StoryDialogue>();
    };
    s.applySettings = [] {
        // Showing the settings loads them into the sliders (and so the volumes); hiding stores them.
        UIManager::Instance().ShowWindow<GameSetting>();
        UIManager::Instance().HideWindow<GameSetting>();
    };
    s.showStartScreen = [] { UIManager::Instance().ShowWindow<LoginUI>(2); };
    s.initLogin = [] {
        TapTapAuthme::setClientId(launchSettings().clientId);  // a malformed one ends start-up here
        Singleton<TapTapAuthme>::Init();
    };
    s.everyFrame = [] {
        engine::Engine* e = engine::Engine::current();
        if (!e || !e->input().pointerDownThisFrame()) return;
        engine::EventSystem* events = UIManager::eventSystem();
        if (!events || !events->isPointerOverGameObject()) return;
        engine::Node* selected = events->currentSelected();
        if (selected && selected->getComponent<engine::Button>() && Singleton<AudioController>::Exists())
            AudioController::Instance().PlaySound("click");
    };
    // Exit: each step on its own (GameApp guards them one by one). The client socket and the
    // local-network host are reached through their instances, made at this point when never used;
    // neither binds a port. The single-player server is closed, and the login singleton told, only
    // when start-up made them: after a start that stopped earlier (another client holds the data
    // folder) making the server would bind the other client's port, and no login could be made
    // without the client identifier of the last step.
    s.closeClientSocket = [] { net::MainClientSocket::Instance().close(); };
    s.closeSinglePlayerServer = [] {
        if (Singleton<net::BotServerSocket>::Exists()) net::BotServerSocket::Instance().close();
    };
    s.closeLocalNetworkHost = [] { net::MainServerSocket::Instance().close(); };
    s.quitLogin = [] {
        if (Singleton<TapTapAuthme>::Exists()) TapTapAuthme::Instance().QuitGame();
    };
    return s;
}

namespace {

// The local-network window's way to the host, which lives with the servers.
void connectLocalNetworkHost() {
    auto& h = MultiPlayer::host();
    h.create = [] { Singleton<net::MainServerSocket>::Init(); };
    h.open = [] {
        // Waits for the bind (or its failure), so a client that connects next finds it listening.
        auto& host = net::MainServerSocket::Instance();
        host.OpenServer();
        return host.waitForPort();
    };
    h.close = [] { net::MainServerSocket::Instance().close(); };
    h.port = [] { return net::serverDefaults().localNetworkPort; };
    h.deviceAddress = [] { return net::MainServerSocket::deviceAddress(); };
}

}  // namespace

void registerFirstScene(engine::Engine& e, GameApp::Steps steps) {
    static const bool registered = [] {
        registerUiClasses();
        registerUiSystemClasses();
        client::registerClientClasses();
        registerMenusCommonClasses();
        registerStoryLevels();
        connectStoryToServer();
        connectStoryToBattle();
        connectMenuWindows();
        // The client socket answers the servers' handshake with the installed data version.
        net::clientDefaults().version = [] { return GameDatabase::version; };
        connectLocalNetworkHost();
        return true;
    }();
    (void)registered;
    // The menu scene's look (background and console button), then the objects of start-up.
    e.registerScene(kFirstScene, [steps = std::move(steps)](engine::Engine& eng) {
        engine::loadSceneFromResources(eng, kMenuScene);
        GameApp::populateFirstScene(eng, steps);
    });
}

}  // namespace app
