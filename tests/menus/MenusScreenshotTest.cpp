// The start screen, the local login prompt and the main menu with its top bar, drawn under SDL's
// offscreen driver with their shipped templates; the PNGs stay in the build tree's "screenshots" folder.

#include "MenusFixture.h"
#include "ScreenshotFixture.h"
#include "data/TempDataFolder.h"
#include "engine/Controls.h"
#include "menus/LoginUI.h"
#include "menus/MainMenu.h"
#include "menus/MultiPlayer.h"
#include "menus/PlatformLoginWindow.h"
#include "menus/Toolbar.h"
#include "ui/system/EcoController.h"
#include "ui/system/UserInfo.h"

namespace menustest {
namespace {

class MenusScreenshot : public uitest::ScreenshotTest<MenusTest> {
  protected:
    // The canvas rectangle of a window's child.
    template <class W>
    engine::Rect rectOf(const std::string& path) {
        return ui().FindWindow<W>()->FindChild(path)->worldRect();
    }
};

TEST_F(MenusScreenshot, StartScreen) {
    ui().ShowWindow<LoginUI>(2);
    take("menus_start_screen");
    const engine::Rect start = rectOf<LoginUI>("m_btnStart");
    EXPECT_NEAR(start.center().x, 0, 1);
    EXPECT_LT(start.center().y, -150);
    EXPECT_GT(count(start, white), 600);                    // 开始游戏
    EXPECT_GT(count({-500, 120, 1000, 170}, white), 3000);  // the title
    EXPECT_GT(count({-200, 25, 400, 70}, gold), 200);       // 清耀城 in the subtitle
}

TEST_F(MenusScreenshot, LoginPromptOverThePlainStartScreen) {
    ui().ShowWindow<LoginUI>();
    PlatformLoginWindow::Ask("远行者", [](std::optional<std::string>) {});
    take("menus_login_prompt");
    EXPECT_GT(count(rectOf<PlatformLoginWindow>("m_inputName"), white), 300);  // the suggested name
    EXPECT_GT(count(rectOf<PlatformLoginWindow>("m_btnLogin"), white), 150);   // 登录
    EXPECT_GT(count(rectOf<PlatformLoginWindow>("m_btnCancel"), white), 150);  // 取消
    EXPECT_GT(count({-300, 165, 600, 70}, gold), 300);                         // 离线账号登录
    EXPECT_GT(count(rectOf<PlatformLoginWindow>("m_textHint"), white), 100);
    ui().FindWindow<PlatformLoginWindow>()->OnClickCancelBtn();
}

TEST_F(MenusScreenshot, MainMenuWithTheTopBarAndTheInfoBar) {
    TempDataFolder data;
    Singleton<EcoController>::Reset();
    ui().InitWindow<MainMenu>();  // start-up makes it before anything shows the top bar
    ui().ShowWindow<MainMenu>();
    take("menus_main_menu", 30);
    // The tour's frame around "我的卡牌": (-902, -125) top left, 712 by 195.
    const engine::Rect myCard = rectOf<MainMenu>("buttons/m_btnMyCard");
    EXPECT_NEAR(myCard.center().x, -546, 1);
    EXPECT_NEAR(myCard.center().y, -222, 1);
    EXPECT_GE(myCard.x, -902);
    EXPECT_LE(myCard.xMax(), -902 + 712);
    EXPECT_GE(myCard.yMax(), -125 - 195);
    EXPECT_LE(myCard.yMax(), -125);
    for (const char* b : {"buttons/m_btnSinglePlay", "buttons/m_btnLocalPlay", "buttons/m_btnMyCard",
                          "buttons/m_btnGetCard"}) {
        const engine::Rect r = rectOf<MainMenu>(b);
        EXPECT_GT(count(r, white), 600) << b;
        EXPECT_GE(r.y, -540) << b;
    }
    for (const char* b : {"m_btnSetting", "m_btnLeave", "m_btnAchieve", "m_btnShop"}) {
        const engine::Rect r = rectOf<Toolbar>(b);
        EXPECT_GT(count(r, white), 150) << b;
        EXPECT_GE(r.yMax(), 440) << b;  // in the strip at the top
    }
    // The info bar at the top left, clear of the top bar's buttons and of the menu's.
    auto* info = ui().FindWindow<UserInfo>();
    ASSERT_TRUE(info && info->IsShowing());
    const engine::Rect coins = info->m_textCoin->node()->worldRect();
    EXPECT_GT(count(coins, [](SDL_Color c) { return c.r > 180 && c.g > 160; }), 50);  // 200
    EXPECT_LT(info->FindChild("Back")->worldRect().xMax(), rectOf<Toolbar>("m_btnShop").x);
    EXPECT_GT(info->FindChild("Back")->worldRect().y, rectOf<MainMenu>("buttons/m_btnSinglePlay").yMax());
}

TEST_F(MenusScreenshot, LocalNetworkWindowOverTheMainMenuInTheMenuScene) {
    TempDataFolder data;
    Singleton<EcoController>::Reset();
    MultiPlayer::host().deviceAddress = [] { return std::string("192.168.31.7"); };
    eng->loadSceneNow("MainMenu");
    ui().InitWindow<MainMenu>();
    ui().ShowWindow<MainMenu>();
    ui().ShowWindow<MultiPlayer>();
    take("menus_local_network", 30);
    for (const char* b : {"create_back/m_btnJoin", "create_back/m_btnCreate", "create_back/m_btnBack"})
        EXPECT_GT(count(rectOf<MultiPlayer>(b), white), 150) << b;
    EXPECT_GT(count(rectOf<MultiPlayer>("create_back/myIP/m_textMyIP"), white), 150);  // the address
    EXPECT_GT(count(rectOf<MultiPlayer>("create_back/InputField"), [](SDL_Color c) { return c.r > 90; }),
              100);  // the placeholder
    // The scene's console button in the bottom right corner, clear of the window.
    engine::Node* console = eng->findObject("Console")->find("TstCaller");
    const engine::Rect corner = console->worldRect();
    EXPECT_GT(corner.x, 800);
    EXPECT_LT(corner.y, -480);
    EXPECT_GT(count(corner, [](SDL_Color c) { return c.r > 180 && c.b > 180; }), 30);  // 控制台

    ui().FindWindow<MultiPlayer>()->onConnectionSuccess();
    take("menus_local_network_waiting", 3);
    EXPECT_GT(count(rectOf<MultiPlayer>("m_tfMessage/background/m_textTip"), white),
              300);  // 正在等待其他玩家
    EXPECT_GT(count(rectOf<MultiPlayer>("m_tfMessage/background/m_btnOK"), white), 100);  // 取消
    MultiPlayer::host() = {};
}

}  // namespace
}  // namespace menustest
