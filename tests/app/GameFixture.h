#pragma once
// The game's own first scene started on the UI fixture as the executable starts it: a fresh data
// folder, the scripted platform admitting the player, the single-player server on a free port, the
// log's lines seen on their way to the console and every bus event kept. Presses go through the
// engine's pointer events.

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "MenusFixture.h"
#include "app/LaunchSettings.h"
#include "app/StartUp.h"
#include "client/ClientController.h"
#include "client/GameDataManager.h"
#include "client/GameQueue.h"
#include "core/EventCenter.h"
#include "data/FileMgr.h"
#include "data/TempDataFolder.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/LoginUI.h"
#include "menus/MainMenu.h"
#include "menus/Toolbar.h"
#include "menus/achievements/AchieveController.h"
#include "net/MainClientSocket.h"
#include "server/host/BotServerSocket.h"
#include "server/host/ServerSettings.h"
#include "story/Dialogue.h"
#include "ui/ConfirmBox.h"
#include "ui/system/EcoController.h"
#include "ui/system/TstConsole.h"
#include "ui/system/UserInfo.h"

namespace menustest {

class FrontDoor : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        net::serverDefaults().singlePlayerPort = 0;
        data = std::make_unique<TempDataFolder>(false);
        app::launchSettings().dataDir = data->path();
        scripted->resultOnTracking(platform::AntiAddictionResult{500, std::nullopt});
        EventCenter::Instance().AddSpectator(
            EventCenter::Spectator([this](int, const EventArg& a) { keep(a); }));
    }
    void TearDown() override {
        eng->applicationExit();
        MenusTest::TearDown();
        data.reset();
        app::launchSettings().dataDir.clear();
    }

    // The game's start-up steps, but its managers made anew when an earlier game of this test
    // process left them behind (a new process would not have them): the economy and the
    // achievements (over that test's data folder, listening on its events), the client socket and
    // the battle client's managers (on that test's clock, closed at its exit) and the single-player
    // server (on the server defaults of then). The same order as start-up's, once the databases are
    // open.
    static GameApp::Steps freshProcessSteps() {
        GameApp::Steps s = app::gameSteps();
        s.initManagers = [inner = s.initManagers] {
            if (Singleton<EcoController>::Exists()) Singleton<EcoController>::Reset();
            if (Singleton<client::ClientController>::Exists()) {
                Singleton<net::MainClientSocket>::Reset();
                client::GameQueue::Instance().resetForTests();
                client::ClientController::resetForTests();
                Singleton<client::GameDataManager>::Reset();
                Singleton<client::ClientController>::Reset();
            }
            if (Singleton<client::AchieveController>::Exists()) Singleton<client::AchieveController>::Reset();
            if (Singleton<net::BotServerSocket>::Exists()) Singleton<net::BotServerSocket>::Reset();
            inner();
        };
        return s;
    }

    // The first scene with the game's start-up steps, as the executable runs it.
    void startGame() {
        app::registerFirstScene(*eng, freshProcessSteps());
        eng->loadSceneNow(app::kFirstScene);
        eng->runFrames(2);
        // The console took the log's lines: the test sees them on their way to it.
        auto* console = ui().FindWindow<TstConsole>();
        ASSERT_NE(console, nullptr);
        LogSink::instance().setReceiver([this, console](const LogLine& l) {
            {
                std::lock_guard<std::mutex> lk(m);
                sink.push_back(l);
            }
            console->PushLog(l.text, l.hidden);
        });
        EventCenter::Instance().AddSpectator(
            EventCenter::Spectator([this](int, const EventArg& a) { keep(a); }));
    }
    // A restart: the exit, a new engine on the same data folder, the first scene again.
    void restartGame() {
        eng->applicationExit();
        UiTest::TearDown();
        FileMgr::Shutdown();
        UiTest::SetUp();
        Singleton<TapTapAuthme>::Reset();
        startGame();
    }

    template <class W>
    bool shows() {
        return uitest::showing<W>() != nullptr;
    }
    // A click through the event system on the centre of a window's child.
    template <class W>
    void press(const std::string& path) {
        W* w = ui().FindWindow<W>();
        ASSERT_NE(w, nullptr) << path;
        engine::Node* n = w->FindChild(path);
        ASSERT_NE(n, nullptr) << path;
        click(n->worldRect().center());
    }
    void answerBox(bool sure) { press<ConfirmBox>(sure ? "Image/m_btnSure" : "Image/m_btnCancel"); }
    std::string boxText() {
        auto* b = ui().FindWindow<ConfirmBox>();
        return b && b->IsShowing() ? b->m_textMessage->text : "";
    }
    bool inMenus() {
        auto* info = ui().FindWindow<UserInfo>();
        return shows<MainMenu>() && shows<Toolbar>() && info && info->IsShowing() &&
               info->currentLayer() == 0;
    }
    bool idle() { return apptest::GameDriver::curtainIdle(); }
    // Presses start and waits until the menus show behind the opened curtain.
    void logIn() {
        ASSERT_TRUE(shows<LoginUI>());
        press<LoginUI>("m_btnStart");
        ASSERT_TRUE(pumpUntil([&] { return inMenus() && idle(); }));
    }

    // The welcome talk over the main menu, a tap on each of its lines as it shows; false (with the
    // line awaited) when one never came.
    ::testing::AssertionResult tapThroughTheWelcome() {
        auto* talk = ui().FindWindow<Dialogue>();
        for (const char* line : LoginUI::kWelcomeLines) {
            if (!pumpUntil([&] { return talk->line() == line && talk->waitingForTap(); }, 2000))
                return ::testing::AssertionFailure() << "no welcome line " << line;
            press<Dialogue>("m_tfDialogue/mask/m_btnTalk");
        }
        if (!pumpUntil([&] { return !talk->playing(); }, 2000))
            return ::testing::AssertionFailure() << "the welcome talk never ended";
        return ::testing::AssertionSuccess();
    }

    // No secret of the scripted platform in the captured logs, the bus events' texts or any file of
    // the data folder (the databases among them).
    void expectNoSecretAnywhere() {
        expectNoSecretLogged();
        {
            std::lock_guard<std::mutex> lk(argsLock);
            for (const EventArg& a : args)
                if (auto* s = a.get<std::string>()) {
                    EXPECT_EQ(secretIn(*s), "") << *s;
                }
        }
        for (const auto& f : std::filesystem::recursive_directory_iterator(data->path())) {
            if (!f.is_regular_file()) continue;
            std::ifstream in(f.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            EXPECT_EQ(secretIn(bytes.str()), "") << f.path();
        }
    }

    // Every bus event's argument (events come on any thread).
    void keep(const EventArg& a) {
        std::lock_guard<std::mutex> lk(argsLock);
        args.push_back(a);
    }

    std::unique_ptr<TempDataFolder> data;
    std::mutex argsLock;
    std::vector<EventArg> args;  // under argsLock
};

}  // namespace menustest
