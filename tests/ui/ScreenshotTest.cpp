// The confirmation box, the curtain and the console drawn under SDL's offscreen driver with their
// shipped templates and Chinese text; the PNGs stay in the build tree's "screenshots" folder.

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "UiFixture.h"
#include "data/TempDataFolder.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/sdl/SdlBackend.h"
#include "ui/ConfirmBox.h"
#include "ui/Error.h"
#include "ui/TransitionDoor.h"
#include "ui/system/GameSetting.h"
#include "ui/system/TstConsole.h"
#include "ui/widgets/AutoFitText.h"

namespace uitest {
namespace {

class Screenshot : public UiTest {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        UiTest::SetUp();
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
        UiTest::TearDown();
    }

    // Renders `frames` frames and loads the last one.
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
        EXPECT_EQ(shot->w, 1280);
    }
    SDL_Color at(int x, int y) const {
        Uint32 p = static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x];
        return {Uint8(p >> 16), Uint8(p >> 8), Uint8(p), 255};
    }
    // Pixels in a window rectangle (given in reference units, origin at the centre, y up) that match.
    int count(engine::Rect canvas, const std::function<bool(SDL_Color)>& match) const {
        const double s = 1280.0 / 1920.0;
        const int x0 = static_cast<int>(640 + canvas.x * s), x1 = static_cast<int>(640 + canvas.xMax() * s);
        const int y0 = static_cast<int>(360 - canvas.yMax() * s), y1 = static_cast<int>(360 - canvas.y * s);
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(720, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(1280, x1); ++x) n += match(at(x, y));
        return n;
    }
    static bool white(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
    static bool gold(SDL_Color c) { return c.r > 200 && c.g > 170 && c.b < 160; }

    std::unique_ptr<engine::sdl::SdlBackend> backend;
    SDL_Surface* shot = nullptr;
};

TEST_F(Screenshot, QuestionBoxWithItsChineseMessage) {
    ConfirmBox::AskConfirm("你确定要退出游戏吗？");
    take("ui_confirm_box");
    // The message line, the button labels, and nothing bright on the dimmed screen around the box.
    EXPECT_GT(count({-400, -20, 800, 180}, white), 300);
    EXPECT_GT(count({-340, -215, 280, 90}, white), 80);  // 确定
    EXPECT_GT(count({60, -215, 280, 90}, white), 80);    // 取消
    EXPECT_EQ(count({-960, 300, 1920, 240}, white), 0);
    EXPECT_GT(count({-400, 180, 800, 60}, gold), 50);  // the title 提示
}

TEST_F(Screenshot, NoticeBoxWithTwoLines) {
    ConfirmBox::SendMessage("您的金币不足噢！\n需要: 100  拥有: 20");
    take("ui_notice_box");
    // Both lines of the message inside the box, its Sure button below them.
    EXPECT_GT(count({-370, 40, 740, 60}, white), 150);
    EXPECT_GT(count({-370, -30, 740, 60}, white), 150);
    EXPECT_GT(count({-140, -185, 280, 90}, white), 40);  // 确定
    EXPECT_EQ(count({-960, 300, 1920, 240}, white), 0);
}

TEST_F(Screenshot, ClosedCurtainWithATip) {
    auto* door = ui().GetWindow<TransitionDoor>();
    TransitionDoor::ran().setSeed(7);
    std::atomic<bool> ran{false};
    std::thread([&] { door->MakeTransitionWait([&] { ran = true; }); }).join();  // held: stays closed
    take("ui_transition_door", 60);
    ASSERT_EQ(door->animator->currentState(), "Closed");
    // Both doors cover the screen; the tip line is drawn in gold across their seam.
    SDL_Color left = at(100, 100), right = at(1180, 100);
    EXPECT_LT(left.r, 60);
    EXPECT_LT(right.r, 60);
    EXPECT_GT(count({-600, -425, 1200, 90}, gold), 300);
    // Measured with the real font, the tip fits its line.
    auto* text = door->m_fittextTips->t;
    EXPECT_TRUE(text->fitsAt(text->fontSize));
    door->Continue();
}

TEST_F(Screenshot, ConsoleWithChineseLines) {
    auto* console = ui().InitWindow<TstConsole>();
    Log::Message("控制台已就绪");
    console->InputCommand("help");
    ui().ShowWindow<TstConsole>();
    console->m_inputInput->setText("coin 100$card The_Yue");
    take("ui_console");
    // The lines at the top left of the scroll view; the input row below with its two buttons.
    EXPECT_GT(count({-940, 300, 900, 220}, white), 500);
    EXPECT_GT(count({560, -500, 180, 80}, white), 40);    // 发送
    EXPECT_GT(count({760, -500, 180, 80}, white), 40);    // 隐藏
    EXPECT_GT(count({-900, -500, 600, 80}, white), 100);  // the typed command in the input field
}

TEST_F(Screenshot, FullConsoleStaysInsideItsScrollView) {
    auto* console = ui().InitWindow<TstConsole>();
    for (int i = 1; i <= 250; ++i)
        console->PushLog("第" + std::to_string(i) + "行 [recieve] Minor|type:damaged$", false);
    ui().ShowWindow<TstConsole>();
    take("ui_console_full");
    EXPECT_GT(count({-940, -370, 900, 40}, white), 100);  // lines down to the bottom of the view
    EXPECT_EQ(count({-900, -490, 1000, 60}, white), 0);   // none over the input row
}

TEST_F(Screenshot, ErrorWindowWithAStackTrace) {
    auto* w = ui().GetWindow<Error>();
    std::string text = "NullReferenceException: 未找到卡牌The_Yue的数据";
    for (int i = 0; i < 40; ++i) text += "\n  at frame " + std::to_string(i) + " (quorvane)";
    w->setContent(text);
    ui().ShowWindow<Error>();
    take("ui_error");
    EXPECT_GT(count({-650, -240, 1300, 560}, white), 500);
    EXPECT_GT(count({-360, -385, 280, 90}, white), 40);  // 复制
    EXPECT_GT(count({80, -385, 280, 90}, white), 40);    // 返回
}

TEST_F(Screenshot, SettingsWindow) {
    TempDataFolder data;
    input().platform = "Linux";
    input().deviceModel = "TestBox";
    ui().ShowWindow<GameSetting>();
    input().setScreenSize(1280, 720);
    take("ui_settings");
    // The stored volumes are 1: both handles stand at the right end of their sliders.
    EXPECT_GT(count({452, 125, 36, 50}, gold), 300);
    EXPECT_GT(count({452, 15, 36, 50}, gold), 300);
    EXPECT_EQ(count({-20, 125, 40, 50}, gold), 0);
}

}  // namespace
}  // namespace uitest
