// The shop over a temporary copy of the shipped databases: offers drawn from a fixed installation
// number and local time, prices, purchases and the lottery button, pressed through the event system.

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "ProgressFixture.h"
#include "data/FileMgr.h"
#include "data/Sqlite.h"
#include "engine/Controls.h"
#include "menus/Lottery.h"
#include "menus/ShopItem.h"
#include "menus/ShopUI.h"
#include "menus/common/MinorIcon.h"
#include "menus/common/MinorObject.h"
#include "ui/ConfirmBox.h"

namespace menustest {
namespace {

// What one offer shows: its title and its price text.
using Shown = std::pair<std::string, std::string>;

// The shop is not opened in SetUp, because some tests must change the coins first. Tests open it
// themselves, press its buttons and compare the offers on screen, the coins, the owned cards and
// the reward window.
class ShopTest : public ProgressTest {
  protected:
    void SetUp() override {
        ProgressTest::SetUp();
        GameDatabase::clientID = 123456;
        setCoins(1000);
    }
    ShopUI* openShop() {
        ui().ShowWindow<ShopUI>();
        auto* shop = ui().FindWindow<ShopUI>();
        // A non-fatal check, since the fatal ones can't be used in a function that returns a
        // value.
        EXPECT_NE(shop, nullptr);
        return shop;
    }
    std::vector<Shown> offers() {
        std::vector<Shown> out;
        // The texts are read from the controls in slot order, so the comparison covers what the
        // player sees. A shop window that was never created gives an empty list.
        if (auto* shop = ui().FindWindow<ShopUI>())
            for (ShopItem* item : shop->items())
                out.push_back({item->m_textTitle->text, item->m_textPrice->text});
        return out;
    }
    ConfirmBox* box() { return ui().FindWindow<ConfirmBox>(); }
    static std::string storedClientID() {
        // A separate read-only connection reads the number from the database file, independently
        // of the static field that the game code uses.
        sqlite::Connection c(FileMgr::dataFolder() + "/GameData.db", sqlite::OpenMode::ReadOnly);
        auto s = c.prepare("SELECT value FROM BasicInformation WHERE type = 'clientID'");
        // A missing row gives an empty text, which equals no number and so fails the caller's
        // comparison.
        return s.step() ? s.getText(0) : "";
    }
};

TEST_F(ShopTest, OneInstallationDayAndHourGiveOneListOfOffers) {
    // (123456 + 73) × 24 + 9: the 14th of March at half past nine.
    auto* shop = openShop();
    // The sum above comes to 123529 × 24 + 9 = 2964705. Titles, prices and their order must all
    // match.
    const std::vector<Shown> golden = {
        {"耀", "525"}, {"暗影观察者", "342"}, {"灵魂血甲", "490"}, {"治疗之触", "565"}};
    EXPECT_EQ(offers(), golden);
    const auto items = shop->items();
    ASSERT_EQ(items.size(), 4u);
    // A skill offer carries two records: the hero as its goods info and the skill itself, tied
    // together by the hero's name.
    EXPECT_EQ(items[3]->goodsInfo()->Name(), "I_ShiXiMuShi");  // the skill's hero
    EXPECT_EQ(items[3]->goodsSkill()->UserName, "I_ShiXiMuShi");
    // The goods: a card tile without its badge for a card, the hero's icon for a skill.
    for (int i = 0; i < 3; ++i) {
        // The cast checks the kind of view as well as giving access to it: null means the slot
        // holds something other than a card tile.
        auto* tile = dynamic_cast<MinorObject*>(items[i]->goods());
        ASSERT_NE(tile, nullptr) << i;
        EXPECT_EQ(tile->getData(), items[i]->goodsInfo());
        EXPECT_FALSE(tile->m_goAmount->activeSelf());
        EXPECT_EQ(tile->instance()->parent(), items[i]->m_goIcon);
    }
    auto* icon = dynamic_cast<MinorIcon*>(items[3]->goods());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getUser(), items[3]->goodsInfo()->ChessID());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(items[i]->instance()->localPosition().x, ShopUI::kFirstOfferX + i * ShopUI::kOfferStep);

    // Shown again within the hour: the same; at the next hour and on the next day: others.
    ui().HideWindow<ShopUI>();
    // The minute plays no part: 9:59 still belongs to hour 9.
    setLocalTime(2026, 3, 14, 9, 59);
    ui().ShowWindow<ShopUI>();
    EXPECT_EQ(offers(), golden);
    // By the same sum, ten o'clock gives 2964706 and nine o'clock on the 15th gives 123530 × 24 +
    // 9 = 2964729.
    for (auto [day, hour] : {std::pair{14, 10}, std::pair{15, 9}}) {
        ui().HideWindow<ShopUI>();
        setLocalTime(2026, 3, day, hour, 0);
        ui().ShowWindow<ShopUI>();
        EXPECT_NE(offers(), golden) << day << " " << hour;
        EXPECT_EQ(offers().size(), 4u);
    }
}

TEST_F(ShopTest, RefreshDrawsANewInstallationNumberAndCostsNothing) {
    openShop();
    const auto before = offers();
    auto* shop = ui().FindWindow<ShopUI>();
    tap(shop->m_btnRefresh);
    // Read after the tap, because refreshing replaces the static number.
    const int id = GameDatabase::clientID;
    EXPECT_NE(id, 123456);
    EXPECT_GE(id, 100000);
    EXPECT_LE(id, 999998);
    // The new number must reach the database as well as the static field, or the two would
    // disagree about the installation.
    EXPECT_EQ(storedClientID(), std::to_string(id));
    EXPECT_NE(offers(), before);
    EXPECT_EQ(coins(), 1000);
    // The seed of the new number: the same offers when the shop shows again.
    const auto after = offers();
    ui().HideWindow<ShopUI>();
    ui().ShowWindow<ShopUI>();
    EXPECT_EQ(offers(), after);
}

TEST_F(ShopTest, PricesMoveByTheirPercentTruncatedTowardZero) {
    // 150 × -15 / 100 is -22.5, cut to -22, which leaves 128. Rounding down instead would give
    // 127.
    EXPECT_EQ(ShopItem::changedPrice(150, -15), 128);
    EXPECT_EQ(ShopItem::changedPrice(150, 14), 171);
    const std::pair<int, int> bases[] = {{1, 50}, {2, 150}, {3, 300}, {4, 500}};
    for (auto [rare, base] : bases) {
        ASSERT_EQ(ShopItem::basePrice(rare), base);
        // The percent runs from -15 up to and including 14.
        for (int percent = -15; percent < 15; ++percent) {
            SCOPED_TRACE(std::to_string(base) + " at " + std::to_string(percent));
            const int price = ShopItem::changedPrice(base, percent);
            EXPECT_EQ(price, base + base * percent / 100);  // integer division truncates toward zero
            // Both sides are multiplied by 100 to stay in integers. For base 50, -15 percent gives
            // 43 and 4300 >= 4250, while 14 percent gives 57 and 5700 meets the upper limit
            // exactly.
            EXPECT_GE(price * 100, base * 85);
            EXPECT_LE(price * 100, base * 114);
        }
    }
    // A rarity outside 1 to 4 has no price at all, which differs from a price of zero.
    EXPECT_EQ(ShopItem::basePrice(0), std::nullopt);
    EXPECT_EQ(ShopItem::basePrice(5), std::nullopt);
}

TEST_F(ShopTest, BuyingTakesThePriceAndShowsTheGain) {
    auto* shop = openShop();
    ShopItem* card = shop->items()[0];
    UIComponent* first = card->goods();
    card->setItem(GameDatabase::LoadMinor(6));  // 正义雕像, rarity 3: the goods view is replaced
    EXPECT_TRUE(first->isDestroyed());
    // Exactly one child shows that the old view left the offer and did not stay beside the new
    // one.
    EXPECT_EQ(card->childComponents().size(), 1u);
    EXPECT_EQ(dynamic_cast<MinorObject*>(card->goods())->getData()->ChessID(), 6);
    // Rarity 3 has base price 300, and 300 - 45 = 255. Buying it from 1000 coins leaves 745.
    card->priceChange(-15);
    EXPECT_EQ(card->m_textPrice->text, "255");
    const int before = owned(6);
    tap(card->m_btnBuy);
    EXPECT_EQ(coins(), 745);
    EXPECT_EQ(owned(6), before + 1);
    ASSERT_TRUE(showing(rewards));
    EXPECT_EQ(rewards->m_textInfo->text, "获得随从 正义雕像");
    // Hidden so that the check after the second purchase can't pass on the window left from the
    // first.
    ui().HideWindow<GetObject>();

    ShopItem* skill = shop->items()[3];
    ASSERT_TRUE(skill->goodsSkill());
    const int hero = skill->goodsInfo()->ChessID();
    // The sale needs a hero that is not owned yet; an owned one would turn the purchase into
    // nothing.
    ASSERT_FALSE(GameDatabase::checkUserUnlocked(hero));
    tap(skill->m_btnBuy);
    EXPECT_EQ(coins(), 745 - 565);
    EXPECT_TRUE(GameDatabase::checkUserUnlocked(hero));
    ASSERT_TRUE(showing(rewards));
    EXPECT_EQ(rewards->m_textInfo->text, "获得核心技能 " + skill->goodsInfo()->Display());
    // The offer stays, its hero now owned.
    EXPECT_EQ(skill->m_textPrice->text, ShopItem::kOwned);
}

TEST_F(ShopTest, AnOwnedHerosSkillShowsOwnedAndIsNotSold) {
    auto* shop = openShop();
    ShopItem* skill = shop->items()[3];
    // The hero is unlocked behind the open shop's back, so the window is shown again to make the
    // offer take up the change.
    GameDatabase::UnlockUserCards(skill->goodsInfo()->ChessID());
    ui().HideWindow<ShopUI>();
    ui().ShowWindow<ShopUI>();
    skill = shop->items()[3];
    EXPECT_EQ(skill->m_textPrice->text, "已拥有");
    // A hidden reward window alone would not reveal a gain still waiting in the queue, so the
    // queue's length is compared too.
    const size_t queued = rewards->queued();
    tap(skill->m_btnBuy);
    EXPECT_EQ(coins(), 1000);
    EXPECT_FALSE(showing(rewards));
    EXPECT_EQ(rewards->queued(), queued);
}

TEST_F(ShopTest, TooFewCoinsShowTheNoticeAndBuyNothing) {
    setCoins(100);
    auto* shop = openShop();
    ShopItem* card = shop->items()[0];  // 耀 at 525
    const int before = owned(card->goodsInfo()->ChessID());
    tap(card->m_btnBuy);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(owned(card->goodsInfo()->ChessID()), before);
    ASSERT_TRUE(showing(box()));
    // The notice names the offer's full price and the coins held, not the difference of 425.
    EXPECT_EQ(box()->m_textMessage->text, "您的金币不足噢！\n需要: 525  拥有: 100");
    EXPECT_FALSE(showing(rewards));
}

TEST_F(ShopTest, TheLotteryButtonTakesItsPriceBeforeTheLotteryShows) {
    // At 99 the price of 100 can't be paid: the notice appears, the lottery stays closed and no
    // coin is taken.
    setCoins(99);
    auto* shop = openShop();
    tap(shop->m_btnLottery);
    EXPECT_TRUE(showing(box()));
    EXPECT_FALSE(showing(ui().FindWindow<Lottery>()));
    EXPECT_EQ(coins(), 99);
    ui().HideWindow<ConfirmBox>();

    setCoins(100);
    tap(shop->m_btnLottery);
    EXPECT_TRUE(showing(ui().FindWindow<Lottery>()));
    // The whole price is gone as soon as the lottery shows, before a card is picked.
    EXPECT_EQ(coins(), 0);
}

TEST_F(ShopTest, BackAndEscapeHideTheShop) {
    auto* shop = openShop();
    tap(shop->m_btnBack);
    EXPECT_FALSE(showing(shop));
    // Showing the shop again reuses the same window, so the pointer from the first opening serves
    // for the Escape check.
    ui().ShowWindow<ShopUI>();
    pressEscape();
    EXPECT_FALSE(showing(shop));
}

}  // namespace
}  // namespace menustest
