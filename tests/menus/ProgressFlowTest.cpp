// The shop, the lottery and the achievements reached from the main menu and the top bar as a player
// reaches them: every step a tap through the event system, the curtain and the animators on fixed
// steps, over a temporary copy of the shipped databases.

#include <gmock/gmock.h>

#include "ProgressFixture.h"
#include "core/EventCenter.h"
#include "engine/Controls.h"
#include "menus/Lottery.h"
#include "menus/LotteryCard.h"
#include "menus/MainMenu.h"
#include "menus/NormalLotteryPool.h"
#include "menus/QuitQuestion.h"
#include "menus/ShopItem.h"
#include "menus/ShopUI.h"
#include "menus/Toolbar.h"
#include "menus/achievements/AchieveController.h"
#include "menus/achievements/AchievementInfoUnit.h"
#include "menus/achievements/AchievementMenu.h"
#include "menus/achievements/AchievementTip.h"
#include "ui/ConfirmBox.h"
#include "ui/system/UserInfo.h"

namespace menustest {
namespace {

// Each test begins with 1000 coins, a fixed installation number and the main menu on screen with
// its top bar. The tests tap controls and then compare three things: which windows show, what the
// database holds and which reward lines appear.
class ProgressFlowTest : public ProgressTest {
  protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // The shop's offers depend on this number, which is why the first test can name the card
        // and the price in the second slot.
        GameDatabase::clientID = 123456;
        Singleton<client::AchieveController>::Reset();
        setCoins(1000);
        ui().InitWindow<MainMenu>();
        ui().ShowWindow<MainMenu>();
        menu = ui().FindWindow<MainMenu>();
        bar = ui().FindWindow<Toolbar>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_TRUE(showing(menu) && showing(bar));
    }
    void TearDown() override {
        // The pool's random source is static and would carry a script into later tests, so it is
        // cleared here.
        NormalLotteryPool::m_random().script(nullptr);
        ProgressTest::TearDown();
    }
    // Taps continue until the reward window has shown every gain; the lines it showed.
    std::vector<std::string> continueRewards() {
        std::vector<std::string> lines;
        eng->runFixedSteps(30);
        // The count ends the loop if the window never closes. One gain gives one line; a window
        // that stays open gives twenty, and the caller's comparison fails.
        while (showing(rewards) && lines.size() < 20) {
            lines.push_back(rewards->m_textInfo->text);
            tap(rewards->m_btnContinue);
            eng->runFixedSteps(30);
        }
        return lines;
    }
    ConfirmBox* box() { return ui().FindWindow<ConfirmBox>(); }

    MainMenu* menu = nullptr;
    Toolbar* bar = nullptr;
};

TEST_F(ProgressFlowTest, TopBarToTheShopABuyAndItsReward) {
    tap(bar->m_btnShop);
    auto* shop = ui().FindWindow<ShopUI>();
    ASSERT_TRUE(showing(shop));
    EXPECT_TRUE(showing(menu));          // the shop stands over the menu, without the curtain
    ShopItem* offer = shop->items()[1];  // 暗影观察者 at 342
    const int id = offer->goodsInfo()->ChessID();
    const int before = owned(id);
    tap(offer->m_btnBuy);
    // 1000 - 342 = 658.
    EXPECT_EQ(coins(), 658);
    EXPECT_EQ(owned(id), before + 1);
    EXPECT_EQ(ui().FindWindow<UserInfo>()->m_textCoin->text, "658");
    EXPECT_EQ(continueRewards(), std::vector<std::string>{"获得随从 暗影观察者"});
    EXPECT_FALSE(showing(rewards));
    EXPECT_TRUE(showing(shop));
    tap(shop->m_btnBack);
    EXPECT_FALSE(showing(shop));
    EXPECT_TRUE(showing(menu));
}

TEST_F(ProgressFlowTest, MainMenuToTheLotteryAPickAndItsCard) {
    // One coin short of the price of 100.
    setCoins(99);
    tap(menu->m_btnGetCard);
    EXPECT_TRUE(showing(box()));
    EXPECT_EQ(box()->m_textMessage->text, "您的金币不足噢！\n需要: 100  拥有: 99");
    EXPECT_FALSE(showing(ui().FindWindow<Lottery>()));
    tap(box()->m_btnSure);

    setCoins(100);
    tap(menu->m_btnGetCard);
    auto* lottery = ui().FindWindow<Lottery>();
    ASSERT_TRUE(showing(lottery));
    // The price is taken when the lottery opens, before a card is picked: 100 - 100 = 0.
    EXPECT_EQ(coins(), 0);
    eng->runFixedSteps(115);  // shown, turned down, swapped
    ASSERT_TRUE(lottery->lotteryCards()[0]->clickable);
    tap(lottery->lotteryCards()[0]->m_btnSelect0);
    eng->runFixedSteps(15);
    // The draw isn't scripted here, so the expected reward is built from the card on screen, read
    // before confirming closes the lottery.
    const std::string shown = lottery->lotteryCards()[0]->shownCard()->Display();
    tap(lottery->m_btnConfirm);
    EXPECT_FALSE(showing(lottery));
    EXPECT_EQ(continueRewards(), std::vector<std::string>{"获得随从 " + shown});
    EXPECT_TRUE(showing(menu));
}

TEST_F(ProgressFlowTest, TopBarToTheAchievementsThroughEveryCategoryAndBack) {
    // The points are written to the database and the controller is then recreated, so the 7
    // checked below comes from the stored value and not from one held earlier.
    GameDatabase::SetEco("achievepoint", 7);
    Singleton<EcoController>::Reset();
    tap(bar->m_btnAchieve);
    ASSERT_TRUE(curtainDone());
    auto* list = ui().FindWindow<client::AchievementMenu>();
    ASSERT_TRUE(showing(list));
    EXPECT_FALSE(showing(menu));
    EXPECT_FALSE(showing(bar));
    auto* info = ui().FindWindow<UserInfo>();
    ASSERT_TRUE(showing(info));
    // The player bar moves to layer 2 while the list is open and must be back on layer 0 after
    // leaving.
    EXPECT_EQ(info->currentLayer(), 2);
    EXPECT_EQ(info->m_textAchieve->text, "7");
    // Neighbouring counts differ, so a list that was not rebuilt after a tap shows up as a wrong
    // count.
    const std::pair<engine::Toggle*, size_t> toggles[] = {{list->m_toggleTravel, 0},
                                                          {list->m_toggleCollection, 5},
                                                          {list->m_toggleOther, 2},
                                                          {list->m_toggleFight, 12}};
    for (auto [toggle, entries] : toggles) {
        tap(toggle);
        EXPECT_TRUE(toggle->isOn());
        // This also proves that the old entries are gone: going from 5 entries to 2 would give 7
        // if the first ones stayed.
        EXPECT_EQ(list->childComponents().size(), entries);
    }
    tap(list->m_btnLeave);
    ASSERT_TRUE(curtainDone());
    EXPECT_FALSE(showing(list));
    EXPECT_TRUE(showing(menu));
    EXPECT_TRUE(showing(bar));
    EXPECT_EQ(info->currentLayer(), 0);
}

TEST_F(ProgressFlowTest, AfterThePopUpEscapeOnTheMainMenuAsksTheQuitQuestionAgain) {
    // The event completes an achievement, which brings both the pop-up and a reward of 20 coins.
    EventCenter::Instance().EventTrigger(EventCenter::UI_EVENT::JumpReading);
    eng->runFrames(1);
    auto* tip = ui().FindWindow<client::AchievementTip>();
    ASSERT_TRUE(showing(tip));
    EXPECT_EQ(continueRewards(), std::vector<std::string>{"获得金币 *20"});
    pressEscape();  // the pop-up is still on screen: it takes the key
    EXPECT_FALSE(showing(box()));
    // Collecting the single reward line took 60 steps and the pop-up outlasted them; these further
    // steps carry it past its end, so the next key press reaches the main menu.
    eng->runFixedSteps(160);
    EXPECT_FALSE(showing(tip));
    pressEscape();
    ASSERT_TRUE(showing(box()));
    EXPECT_EQ(box()->m_textMessage->text, menus::kQuitQuestion);
}

}  // namespace
}  // namespace menustest
