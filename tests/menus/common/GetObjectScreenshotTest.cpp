// The reward window drawn under SDL's offscreen driver with its shipped template: a card gain and a
// coin gain of a three-gain reward. The PNGs stay in the build tree's "screenshots" folder.

#include "../../client/ClientFixture.h"
#include "../../ui/ScreenshotFixture.h"
#include "data/GameDatabase.h"
#include "engine/Ui.h"
#include "menus/common/GetObject.h"
#include "ui/system/EcoController.h"
#include "ui/system/UserInfo.h"

namespace menustest {
namespace {

class RewardScreenshot : public uitest::ScreenshotTest<clienttest::ClientTest> {
  protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        // A menu picture behind, as the window stands over the menus in play.
        engine::Node* backdrop = UIManager::rootNode()->createChild("Backdrop");
        backdrop->setSize({1920, 1080});
        backdrop->addComponent<engine::Image>()->setSprite("Image/Views/qingyaocheng1");
        Singleton<EcoController>::Reset();
        win = ui().InitWindow<GetObject>();
        ASSERT_NE(win, nullptr);
    }
    void next() {
        click({0, -420});
        eng->runFixedSteps(30);
    }
    static bool light(SDL_Color c) { return c.r > 150 && c.g > 150 && c.b > 150; }

    GetObject* win = nullptr;
};

TEST_F(RewardScreenshot, ACardAndThenCoins) {
    ui().ShowWindow<UserInfo>(0);
    GameDatabase::gainCard(6);  // 正义雕像
    GameDatabase::gainCard(2);
    EcoController::Instance().ChangeCoin(100);
    ui().ShowWindow<GetObject>();
    eng->runFixedSteps(30);
    ASSERT_EQ(win->m_textNumber->text, "1/3");
    take("menus_reward_card");
    // The card face in the middle (picture, group, numbers), the gain's line and the counter below it,
    // the hint at the bottom, and nothing bright beside the window.
    EXPECT_GT(count({-150, 0, 300, 300}, [](SDL_Color c) { return c.r + c.g + c.b > 150; }), 2000);
    EXPECT_GT(count({-160, 20, 320, 50}, white), 150);    // 正义雕像 on the picture
    EXPECT_GT(count({-380, -265, 760, 70}, white), 300);  // 获得随从 正义雕像
    EXPECT_GT(count({-100, -315, 200, 50}, light), 30);   // 1/3
    EXPECT_GT(count({-400, -520, 800, 80}, light), 50);   // 点击任意处继续
    EXPECT_EQ(count({420, -540, 540, 1080}, light), 0);

    next();
    next();
    ASSERT_EQ(win->m_textNumber->text, "3/3");
    take("menus_reward_coins");
    EXPECT_GT(count({-150, -70, 300, 300}, gold), 500);   // the money bag
    EXPECT_EQ(count({-160, 20, 320, 50}, white), 0);      // no card face
    EXPECT_GT(count({-380, -265, 760, 70}, white), 200);  // 获得金币 *100
}

}  // namespace
}  // namespace menustest
