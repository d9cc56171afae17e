// The shop, the lottery and the achievement list drawn under SDL's offscreen driver with their
// shipped templates, reached as a player reaches them. The PNGs stay in the build tree's
// "screenshots" folder.

#include "../ui/ScreenshotFixture.h"
#include "ProgressFixture.h"
#include "core/EventCenter.h"
#include "engine/Ui.h"
#include "menus/Lottery.h"
#include "menus/LotteryCard.h"
#include "menus/NormalLotteryPool.h"
#include "menus/ShopItem.h"
#include "menus/ShopUI.h"
#include "menus/achievements/AchieveController.h"
#include "menus/achievements/AchievementMenu.h"
#include "menus/achievements/AchievementTip.h"
#include "ui/system/UserInfo.h"

namespace menustest {
namespace {

class ProgressScreenshot : public uitest::ScreenshotTest<ProgressTest> {
  protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        engine::Node* backdrop = UIManager::rootNode()->createChild("Backdrop");
        backdrop->setSize({1920, 1080});
        backdrop->addComponent<engine::Image>()->setSprite("Image/Views/qingyaocheng2");
    }
    static bool light(SDL_Color c) { return c.r > 150 && c.g > 150 && c.b > 150; }
};

TEST_F(ProgressScreenshot, TheShopWithFourOffers) {
    GameDatabase::clientID = 123456;
    ui().ShowWindow<UserInfo>(0);
    ui().ShowWindow<ShopUI>();
    take("menus_shop");
    auto* shop = ui().FindWindow<ShopUI>();
    ASSERT_EQ(shop->items().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const double x = ShopUI::kFirstOfferX + i * ShopUI::kOfferStep;
        EXPECT_GT(count({x - 150, -185, 300, 50}, white), 80) << i;  // the title
        EXPECT_GT(count({x - 40, -282, 120, 80}, white), 60) << i;   // the price
    }
    EXPECT_GT(count({-150, 285, 300, 70}, gold), 200);  // 商店
}

TEST_F(ProgressScreenshot, TheLotteryWithThreeFacesUp) {
    setCoins(100);
    // Rarity 1, 2 and 3: the first card of each.
    NormalLotteryPool::m_random().script([k = 0](int n) mutable {
        const int rarity[] = {10, 70, 95};
        return n == 100 ? rarity[k++ % 3] : 0;
    });
    ui().ShowWindow<Lottery>();
    eng->runFixedSteps(20);
    take("menus_lottery");
    NormalLotteryPool::m_random().script(nullptr);
    auto* lottery = ui().FindWindow<Lottery>();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(lottery->lotteryCards()[i]->m_front->activeSelf()) << i;
        const double x = (i - 1) * 420.0;
        EXPECT_GT(count({x - 140, -60, 280, 240}, white), 500) << i;  // the picture with its name
        EXPECT_GT(count({x - 130, -130, 260, 40}, light), 30) << i;   // the group
    }
}

TEST_F(ProgressScreenshot, TheAchievementListWithAFinishedMark) {
    Singleton<client::AchieveController>::Reset();
    EventCenter::Instance().EventTrigger(EventCenter::GAME_EVENT::MyMinorDamagedByMinor, 150);
    eng->runFrames(1);
    ui().HideWindow<GetObject>();
    ui().HideWindow<client::AchievementTip>();
    ui().ShowWindow<UserInfo>(2);
    ui().ShowWindow<client::AchievementMenu>();
    take("menus_achievements");
    // The first entry (-300, -110 from the list's top) with its mark at its top right.
    // The first entry's centre: the list's top (390) less 110, its left column 300 left of the list's
    // centre (150).
    EXPECT_GT(count({-420, 310, 300, 56}, gold), 100);  // 坚韧 I
    EXPECT_GT(count({-30, 290, 146, 80}, [](SDL_Color c) { return c.g > 120 && c.r < 100; }),
              3000);                                    // the mark
    EXPECT_GT(count({-30, 290, 146, 80}, white), 100);  // 已完成 and the date
    EXPECT_EQ(count({370, 290, 146, 80}, [](SDL_Color c) { return c.g > 120 && c.r < 100; }),
              0);                                       // 坚韧 II: none
    EXPECT_GT(count({-860, 300, 160, 60}, white), 60);  // 战斗
}

}  // namespace
}  // namespace menustest
