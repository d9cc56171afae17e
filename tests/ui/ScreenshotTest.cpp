// The confirmation box, the curtain and the console drawn under SDL's offscreen driver with their
// shipped templates and Chinese text; the PNGs stay in the build tree's "screenshots" folder.

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "ScreenshotFixture.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "ui/ConfirmBox.h"
#include "ui/Error.h"
#include "ui/TransitionDoor.h"
#include "ui/system/EcoController.h"
#include "ui/system/GameSetting.h"
#include "ui/system/TstConsole.h"
#include "ui/system/UserInfo.h"
#include "ui/widgets/AutoFitText.h"

namespace uitest {
namespace {

using Screenshot = ScreenshotTest<UiTest>;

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

TEST_F(Screenshot, InfoBarOnBothLayers) {
    TempDataFolder data;
    GameDatabase::SetEco("coin", 12580);
    GameDatabase::SetEco("level", 0);
    GameDatabase::SetEco("exp", 0);
    GameDatabase::SetEco("achievepoint", 35);
    Singleton<EcoController>::Reset();
    EcoController::Instance().ChangeExp(100);  // level 2, 10 of 60
    ui().ShowWindow<UserInfo>(0);
    take("ui_user_info");
    // At the menus' top left: the level, the coins in gold; nothing elsewhere on the screen.
    EXPECT_GT(count({-940, 470, 140, 60}, gold), 40);   // LV.2
    EXPECT_GT(count({-860, 390, 250, 60}, gold), 80);   // 12580
    EXPECT_GT(count({-810, 470, 480, 40}, white), 40);  // 10/60 on the bar
    EXPECT_EQ(count({-300, -540, 1260, 1080}, white), 0);
    ui().ShowWindow<UserInfo>(2);
    take("ui_user_info_2");
    // One row along the top right; nothing at the top left.
    EXPECT_GT(count({400, 455, 200, 60}, gold), 80);  // 12580
    EXPECT_EQ(count({-960, 400, 900, 140}, gold), 0);
    EXPECT_EQ(count({-960, -540, 1920, 900}, white), 0);
}

}  // namespace
}  // namespace uitest
