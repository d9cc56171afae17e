// The front door played headless through the real start-up and the pointer: the start screen, the
// login over the scripted and over the local platform, the main menu and top bar, the quit question,
// the log-out and a restart on the same data folder.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameFixture.h"
#include "app/LaunchSettings.h"
#include "app/StartUp.h"
#include "core/EventCenter.h"
#include "data/FileMgr.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "engine/Controls.h"
#include "engine/Effects.h"
#include "engine/Ui.h"
#include "menus/LoginUI.h"
#include "menus/MainMenu.h"
#include "menus/PlatformLoginWindow.h"
#include "menus/Toolbar.h"
#include "platform/AccountFile.h"
#include "server/host/ServerSettings.h"
#include "story/Dialogue.h"
#include "ui/ConfirmBox.h"
#include "ui/TransitionDoor.h"
#include "ui/system/GameSetting.h"
#include "ui/system/TstConsole.h"
#include "ui/system/UserInfo.h"

namespace fs = std::filesystem;

namespace menustest {
namespace {

using Calls = std::vector<std::string>;

TEST_F(FrontDoor, APlayerLogsInReachesTheMenusLogsOutAndQuits) {
    startGame();
    auto* login = ui().FindWindow<LoginUI>();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->IsShowing());
    EXPECT_EQ(login->currentLayer(), 2);
    ASSERT_NE(ui().FindWindow<MainMenu>(), nullptr);  // made hidden at start-up
    EXPECT_FALSE(shows<MainMenu>());
    eng->runFixedSteps(61);  // the music fades over to the start screen's
    EXPECT_NE(
        std::find_if(audio->calls.begin(), audio->calls.end(),
                     [](const std::string& c) { return c.find("Music/LinYinMoFa") != std::string::npos; }),
        audio->calls.end());

    // Escape on the start screen asks the quit question; cancelling keeps the screen.
    pressEscape();
    EXPECT_EQ(boxText(), "你确定要退出游戏吗？");
    answerBox(false);
    EXPECT_TRUE(shows<LoginUI>());
    EXPECT_FALSE(eng->quitRequested());

    logIn();
    EXPECT_EQ(scripted->calls(),
              (Calls{"login.init", "anti.init", "login.storedToken", "login.login", "login.profile",
                     "anti.startTracking(true,<player>)", "anti.enterGame"}));
    EXPECT_TRUE(login->isDestroyed());
    auto* menu = ui().FindWindow<MainMenu>();
    ASSERT_NE(menu->m_particleOne, nullptr);
    EXPECT_TRUE(menu->m_particleOne->isPlaying());

    // The first entry of the installation: the welcome talk over the main menu, a tap per line.
    ASSERT_TRUE(tapThroughTheWelcome());

    // Escape with the menus showing: the top bar never takes it, the main menu asks; cancel keeps all.
    pressEscape();
    EXPECT_EQ(boxText(), "你确定要退出游戏吗？");
    answerBox(false);
    EXPECT_TRUE(inMenus());

    // Settings.
    press<Toolbar>("m_btnSetting");
    EXPECT_TRUE(shows<GameSetting>());
    press<GameSetting>("m_btnBack");
    EXPECT_FALSE(shows<GameSetting>());

    // The log-out question: cancel keeps all; confirm shows the plain start screen alone.
    press<Toolbar>("m_btnLeave");
    EXPECT_EQ(boxText(), Toolbar::kLogOutQuestion);
    answerBox(false);
    EXPECT_TRUE(inMenus());
    scripted->clearCalls();
    press<Toolbar>("m_btnLeave");
    answerBox(true);
    EXPECT_EQ(scripted->calls(), (Calls{"anti.leaveGame", "anti.logout", "login.logout"}));
    auto* plain = ui().FindWindow<LoginUI>();
    ASSERT_TRUE(plain && plain->IsShowing());
    EXPECT_EQ(plain->currentLayer(), 0);
    for (UIWindow* w : ui().windowOrder())
        if (w != plain) {
            EXPECT_FALSE(w->IsShowing()) << w->className();
        }
    EXPECT_FALSE(menu->m_particleOne->isPlaying());

    // A new login in the same run.
    logIn();

    // Quit: the question, confirm, and the exit tells the service.
    pressEscape();
    answerBox(true);
    EXPECT_TRUE(eng->quitRequested());
    scripted->clearCalls();
    eng->applicationExit();
    EXPECT_EQ(scripted->calls(), (Calls{"anti.leaveGame"}));
    expectNoSecretAnywhere();
}

// The overlay is busy with its own set-up steps for its first fixed steps after start-up: a player who
// presses start at once still gets the welcome talk, once it is free.
TEST_F(FrontDoor, ALoginRightAfterStartUpStillPlaysTheWelcome) {
    startGame();
    ASSERT_TRUE(ui().FindWindow<Dialogue>()->playing());
    logIn();
    ASSERT_TRUE(tapThroughTheWelcome());
    EXPECT_FALSE(GameDatabase::isFirstLogin());  // used up by the talk that played
}

TEST_F(FrontDoor, ARestartOnTheSameDataFolderLogsInAgain) {
    startGame();
    logIn();
    restartGame();
    logIn();
    EXPECT_FALSE(shows<LoginUI>());
}

// The files of the data folder (the databases among them) but the account file.
std::string everyOtherFile(const fs::path& root, const fs::path& account) {
    std::string all;
    for (const auto& f : fs::recursive_directory_iterator(root)) {
        if (!f.is_regular_file() || f.path() == account) continue;
        std::ifstream in(f.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        all += s.str();
    }
    return all;
}

class LocalFrontDoor : public FrontDoor {
  protected:
    void SetUp() override {
        FrontDoor::SetUp();
        platform::services() = {};  // the game's own default: the local platform
        Singleton<TapTapAuthme>::Reset();
    }
    fs::path account() const { return fs::path(data->path()) / "platform" / "account.json"; }
    void typeName(const std::string& name) {
        press<PlatformLoginWindow>("m_inputName");
        auto* w = ui().FindWindow<PlatformLoginWindow>();
        w->m_inputName->setText("");
        input().typeText(name);
        eng->runFrames(1);
    }
};

TEST_F(LocalFrontDoor, TheOfflineAccountIsAskedForOnceAndKeptOnlyInItsOwnFile) {
    startGame();
    // Cancel (Escape): the login is cancelled and the start button works again.
    press<LoginUI>("m_btnStart");
    ASSERT_TRUE(pumpUntil([&] { return shows<PlatformLoginWindow>(); }));
    pressEscape();
    EXPECT_FALSE(shows<PlatformLoginWindow>());
    EXPECT_TRUE(logged("登录取消"));
    EXPECT_FALSE(fs::exists(account()));

    // An empty name keeps the prompt open; a name logs in.
    press<LoginUI>("m_btnStart");
    ASSERT_TRUE(pumpUntil([&] { return shows<PlatformLoginWindow>(); }));
    typeName("   ");
    press<PlatformLoginWindow>("m_btnLogin");
    EXPECT_TRUE(shows<PlatformLoginWindow>());
    EXPECT_EQ(ui().FindWindow<PlatformLoginWindow>()->m_textHint->text, PlatformLoginWindow::kEmptyName);
    typeName("远行者");
    press<PlatformLoginWindow>("m_btnLogin");
    ASSERT_TRUE(pumpUntil([&] { return inMenus() && idle(); }));
    EXPECT_FALSE(shows<PlatformLoginWindow>());

    struct stat st {};
    ASSERT_EQ(::stat(account().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
    auto a = platform::AccountFile(account()).read();
    ASSERT_TRUE(a && a->token);
    EXPECT_EQ(a->nickname, "远行者");

    // The next start logs in with the stored token: no prompt.
    restartGame();
    press<LoginUI>("m_btnStart");
    ASSERT_TRUE(pumpUntil([&] { return inMenus() && idle(); }));
    EXPECT_FALSE(shows<PlatformLoginWindow>());

    // Nothing but the account file holds the token or the identifiers.
    const std::string files = everyOtherFile(data->path(), account());
    for (const std::string& secret : {*a->token, a->openId, a->unionId}) {
        EXPECT_EQ(files.find(secret), std::string::npos);
        std::scoped_lock lk(m, argsLock);
        for (auto& l : sink) EXPECT_EQ(l.text.find(secret), std::string::npos) << l.text;
        for (auto& e : engineLines) EXPECT_EQ((e.text + e.stack).find(secret), std::string::npos) << e.text;
        for (const EventArg& x : args)
            if (auto* s = x.get<std::string>()) {
                EXPECT_EQ(s->find(secret), std::string::npos) << *s;
            }
    }
}

}  // namespace
}  // namespace menustest
