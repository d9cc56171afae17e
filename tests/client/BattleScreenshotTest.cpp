// The battle scene drawn under SDL's offscreen driver: both boards with their terrain and terrain
// names, the heads-up display and the round text in preparation (the shop strip over the enemy board,
// which shows when a fight starts), cards in the shop and on the board, a card's detail window, then
// the pause and result windows; the PNGs stay in the build tree's "screenshots" folder.

#include "../ui/ScreenshotFixture.h"
#include "BattleFixture.h"
#include "client/GameEnd.h"
#include "client/GamePause.h"
#include "client/InformationCard.h"
#include "client/MinorPool.h"
#include "core/EventCenter.h"
#include "ui/UIManager.h"

namespace clienttest {
namespace {

class BattleScreenshot : public uitest::ScreenshotTest<BattleTest> {
  protected:
    void preparation() {
        enterBattle();
        tell(
            "GameData|type:pack,user1:The_Light,user2:The_White,health1:20,health2:15,gamemode:0,"
            "SE:NormalForest-AppleForest-ShrubForest-FireTree-ParasiticVine-IcyTree-AshForest-NormalMountain-"
            "IcyMountain,isP1:True");
        tell("GameData|type:coin,value:3,isP1:True");
        for (const char* cell : {"x:1,y:1", "x:1,y:2", "x:1,y:3"})
            tell(std::string("env|type:enable,") + cell + ",isP1:True");
        drainQueue();
        eng->runFrames(30);
    }
    // The terrain name band of a cell: its rectangle on the canvas.
    static engine::Rect nameBand(int x, int y, bool own) {
        const double cx = (own ? -1 : 1) * (x * 200.0 - 50), cy = (2 - y) * 270.0 - 64;
        return {cx - 88, cy - 22, 176, 44};
    }
    static bool green(SDL_Color c) { return c.g > 90 && c.g > c.r + 15 && c.g > c.b + 15; }
};

TEST_F(BattleScreenshot, PreparationWithTerrainAndHeadsUpDisplay) {
    preparation();
    take("client_battle_preparation", 5);
    // Every cell shows its terrain's picture and, in white on its band, its name; the enemy's board
    // once the shop strip has left it at the fight's start.
    auto cellsShown = [&](bool own) {
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y) {
                SCOPED_TRACE(std::to_string(own) + " " + std::to_string(x) + "," + std::to_string(y));
                EXPECT_GT(count(nameBand(x, y, own), white), 60);
                engine::Rect picture = nameBand(x, y, own);
                picture.y += 60;
                picture.h = 100;
                EXPECT_GT(count(picture, [](SDL_Color c) { return c.r + c.g + c.b > 150; }), 1500);
            }
    };
    cellsShown(true);
    EXPECT_GT(count({100, -375, 100, 40}, gold), 100);   // 准备区
    EXPECT_GT(count({-590, 438, 300, 80}, gold), 150);   // 回合 1
    EXPECT_GT(count({-738, -530, 150, 70}, white), 60);  // own health 20
    EXPECT_GT(count({588, -530, 150, 70}, white), 60);   // enemy health 15
    EXPECT_GT(count({-40, -520, 140, 80}, white), 20);   // 3 coins
    EXPECT_GT(count({-190, 440, 380, 80}, white), 150);  // the ready button's label
    EXPECT_GT(count({-930, 20, 230, 220}, white), 300);  // the own hero's picture
    // The enemy hero in the top right corner, whole, beside its title; its skill icon's picture (无:
    // this hero has no skill), not the empty frame's dark.
    EXPECT_GT(count({630, 435, 150, 50}, gold), 150);                                     // 敌方英雄
    EXPECT_GT(count({807, 390, 140, 140}, [](SDL_Color c) { return c.r > 120; }), 2000);  // 白
    EXPECT_GT(count({808, -518, 104, 104}, [](SDL_Color c) { return c.r + c.g + c.b > 120; }), 2500);
    tell("Controller|type:gameStart");
    tell("Controller|type:roundStart");
    drainQueue();
    eng->runFrames(30);
    take("client_battle_fight_starts", 3);
    cellsShown(false);
    EXPECT_EQ(engineErrors(), 0);
    client::ClientController::isGaming = false;
}

// Six offers in the shop strip, two cards on the own board: names in Chinese, the numbers on their
// badges where the tutorials point (slot 0's cost, power and health).
TEST_F(BattleScreenshot, CardsInTheShopAndOnTheBoard) {
    preparation();
    const char* classes[] = {"I_ShiXiMuShi",   "I_ShiXiSheng", "I_HuoHuaFaZhang", "II_TanSuoZhe",
                             "III_JingHuaShi", "IV_CaiJueZhe", "The_Yue",         "I_DiJieShiZhe"};
    std::string offer;
    for (int i = 0; i < 8; ++i) {
        const std::string uuid = std::to_string(120 + i);
        makeCard(classes[i], uuid, client::MinorPool::minorPool()->node());
        if (i < 6) offer += uuid + " ";
    }
    tell("MinorPool|type:shop,list:" + offer + ",isP1:True");
    eng->runFrames(1);
    place("126", 1, 1);
    place("127", 1, 2);
    eng->runFrames(60);
    take("client_battle_cards", 3);
    // Slot 0 (见习牧师: cost 1, power 1, health 3), rectangles as left, bottom, width, height.
    EXPECT_GT(count({261, -81, 126, 104}, white), 30);   // cost
    EXPECT_GT(count({119, -279, 130, 114}, white), 15);  // power
    EXPECT_GT(count({254, -293, 136, 124}, white), 30);  // health
    EXPECT_GT(count({165, -45, 150, 40}, gold), 60);     // 见习牧师
    for (double x : {254.0, 504.0, 754.0})
        for (double y : {-130.0, 210.0})
            EXPECT_GT(count({x - 85, y + 85, 140, 40}, gold), 40) << x << "," << y;
    EXPECT_GT(count({-225, 352, 150, 36}, gold), 40);  // 月 on cell (1, 1)
    EXPECT_GT(count({-225, 82, 150, 36}, gold), 40);   // 缔结使者 on cell (1, 2)
    EXPECT_EQ(engineErrors(), 0);
}

// A fight under way: cards on both boards, both heroes hurt at once.
TEST_F(BattleScreenshot, MidFightWithBothHeroesHurt) {
    preparation();
    const char* classes[] = {"I_ShiXiMuShi", "II_TanSuoZhe", "III_JingHuaShi", "IV_CaiJueZhe"};
    for (int i = 0; i < 4; ++i) {
        const std::string uuid = std::to_string(130 + i);
        makeCard(classes[i], uuid);
        place(uuid, 1 + i / 2, 1 + i % 2, i % 2 == 0, true);
    }
    tell("Controller|type:gameStart");
    tell("Controller|type:roundStart");
    drainQueue();
    eng->runFrames(30);
    tell("GameData|type:playerdamage,value:3,isP1:True");
    tell("GameData|type:playerdamage,value:4,isP1:False");
    eng->runFixedSteps(20);
    take("client_battle_mid_fight", 3);
    // Each hero's number on a dark band over its own portrait.
    auto red = [](SDL_Color c) { return c.r > 200 && c.g < 110 && c.b < 110; };
    EXPECT_GT(count({-930, 100, 230, 120}, red), 300);  // -3
    EXPECT_GT(count({807, 390, 140, 140}, red), 200);   // -4
    EXPECT_EQ(count({-35, -100, 70, 300}, red), 0);     // nothing between the boards
    EXPECT_EQ(engineErrors(), 0);
    client::ClientController::isGaming = false;
}

// A card on the board with three buffs: their icons in a row under the card, its numbers still legible.
TEST_F(BattleScreenshot, BuffIconsUnderACardOnTheBoard) {
    preparation();
    makeCard("III_JingHuaShi", "140");
    place("140", 1, 1);
    const char* buffs[] = {"Flame", "Curse", "HealthChange"};
    for (int i = 0; i < 3; ++i)
        tell(std::string("Minor|type:initBuff,uuid:140,buffuuid:000") + std::to_string(i) +
             ",buffname:" + buffs[i] + ",buffdisplay:" + buffs[i] + ",buffdescription:-");
    drainQueue();
    eng->runFrames(60);
    take("client_battle_buffs", 3);
    EXPECT_GT(count({-225, 352, 150, 36}, gold), 40);  // 净化师 on cell (1, 1)
    EXPECT_EQ(engineErrors(), 0);
}

TEST_F(BattleScreenshot, PauseAndResult) {
    preparation();
    ui().ShowWindow<client::GamePause>();
    take("client_battle_pause", 3);
    EXPECT_GT(count({-200, -88, 400, 96}, white), 80);   // 投降
    EXPECT_GT(count({-200, -208, 400, 96}, white), 80);  // 返回游戏
    EXPECT_GT(count({-300, 115, 600, 90}, gold), 150);   // 暂停
    ui().HideWindow<client::GamePause>();
    EventCenter::Instance().EventTrigger(EventCenter::GAME_EVENT::GameEnd, -1);
    take("client_battle_lost", 3);
    EXPECT_GT(count({-350, 50, 700, 160}, [](SDL_Color c) { return c.r > 180 && c.g < 120; }), 300);  // 失败
    EXPECT_GT(count({-150, -228, 300, 96}, white), 60);  // 返回
}

// A card's details: its face, its effects with the keywords in bold, the glossary entry, the terrain of
// its cell and the actions on the left.
TEST_F(BattleScreenshot, DetailWindowWithAGlossaryEntry) {
    preparation();
    client::Minor* card = makeCard("I_ShiXiMuShi", "120");
    place("120", 1, 1);
    card->openDetails();
    eng->runFixedSteps(12);
    auto* window = ui().FindWindow<client::InformationCard>();
    ASSERT_TRUE(window->IsShowing());
    ASSERT_EQ(window->cardEntries().size(), 3u) << card->currentData()->Description();
    take("client_detail_window", 3);
    // Rectangles on the canvas: left, bottom, width, height.
    EXPECT_GT(count({-365, 358, 330, 64}, gold), 150);     // 见习牧师
    EXPECT_GT(count({-600, -180, 580, 100}, white), 300);  // its effects
    EXPECT_GT(count({74, 63, 566, 340}, white), 400);      // the glossary entries
    EXPECT_GT(count({-872, 260, 240, 120}, white), 40);    // 保护
    EXPECT_GT(count({-840, -341, 220, 120}, white), 40);   // 返回
    EXPECT_EQ(engineErrors(), 0);
}

// The deck editor's variant of the detail window (layer 2): the card and its glossary.
TEST_F(BattleScreenshot, TheDeckEditorsDetailWindow) {
    auto& ui = UIManager::Instance();
    ui.ShowWindow<client::InformationCard>(2);
    auto* window = ui.FindWindow<client::InformationCard>();
    window->setCard(GameDatabase::LoadMinor(3));
    eng->runFixedSteps(12);
    take("client_detail_window_editor", 3);
    EXPECT_GT(count({-345, 358, 330, 64}, gold), 150);   // the card's name
    EXPECT_GT(count({170, 340, 700, 100}, white), 200);  // the first glossary entry
    EXPECT_EQ(engineErrors(), 0);
}

}  // namespace
}  // namespace clienttest
