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
#include "menus/LoginUI.h"
#include "menus/MainMenu.h"
#include "menus/MenuWindows.h"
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
        Singleton<client::ClientController>::Init();  // with the client socket and its receive thread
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
    s.closeClientSocket = [] {
        if (Singleton<net::MainClientSocket>::Exists()) net::MainClientSocket::Instance().close();
    };
    s.closeServerSockets = [] {
        net::BotServerSocket::Instance().close();
        net::MainServerSocket::Instance().close();
    };
    s.quitLogin = [] {
        // Only a login singleton that start-up made: without a client identifier none can start.
        if (Singleton<TapTapAuthme>::Exists()) TapTapAuthme::Instance().QuitGame();
    };
    return s;
}

void registerFirstScene(engine::Engine& e) {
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
        return true;
    }();
    (void)registered;
    e.registerScene(kFirstScene, [](engine::Engine& eng) { GameApp::populateFirstScene(eng, gameSteps()); });
}

}  // namespace app
