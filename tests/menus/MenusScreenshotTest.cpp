// The start screen, the local login prompt and the main menu with its top bar, drawn under SDL's
// offscreen driver with their shipped templates; the PNGs stay in the build tree's "screenshots" folder.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "MenusFixture.h"
#include "data/TempDataFolder.h"
#include "engine/Controls.h"
#include "engine/sdl/SdlBackend.h"
#include "menus/LoginUI.h"
#include "menus/MainMenu.h"
#include "menus/PlatformLoginWindow.h"
#include "menus/Toolbar.h"

namespace menustest {
namespace {

class MenusScreenshot : public MenusTest {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        MenusTest::SetUp();
        engine::sdl::BackendOptions o;
        o.window.hidden = true;  // 1280 by 720: two thirds of the reference canvas
        o.sound = false;
        std::string error;
        backend = engine::sdl::SdlBackend::open(*eng, o, &error);
        ASSERT_TRUE(backend) << error;
    }
    void TearDown() override {
        if (shot) SDL_FreeSurface(shot);
        backend.reset();
        MenusTest::TearDown();
    }
    void take(const std::string& name, int frames = 3) {
        std::filesystem::create_directories(QUORVANE_SCREENSHOT_DIR);
        const std::string path = std::string(QUORVANE_SCREENSHOT_DIR) + "/" + name + ".png";
        std::string error;
        ASSERT_TRUE(backend->runForScreenshot(frames, path, &error)) << error;
        SDL_Surface* s = IMG_Load(path.c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        shot = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        ASSERT_NE(shot, nullptr);
    }
    SDL_Color at(int x, int y) const {
        Uint32 p = static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x];
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), 255};
    }
    // Pixels in a canvas rectangle (reference units, origin at the centre, y up) that match.
    int count(engine::Rect canvas, const std::function<bool(SDL_Color)>& match) const {
        const double s = 1280.0 / 1920.0;
        const int x0 = static_cast<int>(640 + canvas.x * s), x1 = static_cast<int>(640 + canvas.xMax() * s);
        const int y0 = static_cast<int>(360 - canvas.yMax() * s), y1 = static_cast<int>(360 - canvas.y * s);
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(720, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(1280, x1); ++x) n += match(at(x, y));
        return n;
    }
    // The canvas rectangle of a window's child.
    template <class W>
    engine::Rect rectOf(const std::string& path) {
        return ui().FindWindow<W>()->FindChild(path)->worldRect();
    }
    static bool white(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
    static bool gold(SDL_Color c) { return c.r > 200 && c.g > 170 && c.b < 160; }

    std::unique_ptr<engine::sdl::SdlBackend> backend;
    SDL_Surface* shot = nullptr;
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

TEST_F(MenusScreenshot, MainMenuWithTheTopBar) {
    TempDataFolder data;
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
}

}  // namespace
}  // namespace menustest
