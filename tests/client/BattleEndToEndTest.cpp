// Whole battles against the single-player server on a free port, played through the engine's pointer
// events as a player would: the ready button with an empty board until the battle is lost, the result
// window and the way back to the menu scene, a second battle, a battle given up; a card bought from
// the shop strip by a drag onto a cell, its details, a battle won; a card sold between fights and the
// fight record paged.

#include <gtest/gtest.h>

#include "EndToEndFixture.h"

namespace clienttest {
namespace {

using client::ClientController;
using client::UIInGame;

TEST_F(BattleEndToEnd, AnEmptyBoardLosesAndTheResultLeadsBackToTheMenu) {
    startBattle();
    ASSERT_TRUE(pumpUntil([&] { return health() == "3"; }, 2000)) << health();
    EXPECT_EQ(eng->sceneName(), "MainGame");
    playUntilTheEnd();
    ASSERT_TRUE(result());
    EXPECT_EQ(ClientController::isWin, -1);
    EXPECT_FALSE(ClientController::isGaming);
    EXPECT_EQ(result()->m_goLose->localScale().x, 1);
    EXPECT_EQ(result()->m_goWin->localScale().x, 0);
    EXPECT_EQ(played("Sound/gamelose"), 1);
    eng->runFixedSteps(45);  // the music fades out
    EXPECT_FALSE(AudioController::Instance().musicSource()->isPlaying());

    back();
    EXPECT_EQ(eng->sceneName(), "MainMenu");
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(ui().FindWindow<UIInGame>(), nullptr);  // the battle windows went with the scene
    EXPECT_EQ(ui().FindWindow<client::GameEnd>(), nullptr);
    EXPECT_EQ(menus, 0);

    // A second battle from the menu scene.
    startBattle();
    playUntilTheEnd();
    ASSERT_TRUE(result());
    back();
    EXPECT_EQ(hooks, 2);
    EXPECT_EQ(server->matchesStarted(), 2u);
}

TEST_F(BattleEndToEnd, ASurrenderEndsTheBattle) {
    startBattle();
    click({530, 480});  // the pause button
    auto* pause = ui().FindWindow<client::GamePause>();
    ASSERT_TRUE(pause && pause->IsShowing());
    click({0, -40});  // 投降
    EXPECT_FALSE(pause->IsShowing());
    ASSERT_TRUE(pumpUntil([&] { return result() != nullptr; }));
    EXPECT_EQ(ClientController::isWin, -1);
    back();
    EXPECT_EQ(eng->sceneName(), "MainMenu");
    EXPECT_EQ(hooks, 1);
}

// A card dragged from the shop onto cell (1, 1), its details by a tap, the fight won against an
// opponent who cannot pay for its cards and has one life.
TEST_F(BattleEndToEnd, ACardBoughtByADragWinsTheBattle) {
    const Battle b{1, {{"V_YanMieZhiShen", 3}}, std::vector<std::string>(6, "I_ShiXiSheng"), 3, ""};
    startBattle(b);
    ASSERT_TRUE(preparation(1));
    auto offers = client::MinorPool::minorPool()->inShop();
    ASSERT_EQ(offers.size(), 6u);
    client::Minor* card = offers[0];
    EXPECT_EQ(where(card), (engine::Vec2{254, -130}));  // slot 0
    ASSERT_TRUE(buy(card, 1, 1)) << logText();
    EXPECT_EQ(matchData().p1Coin, 0);
    EXPECT_EQ(where(card), cell(1, 1));
    click(where(card));
    ASSERT_TRUE(details()->IsShowing());
    EXPECT_TRUE(details()->actionsShown());
    EXPECT_EQ(details()->shownCard(), card->currentData());
    closeDetails();

    playUntilTheEnd();
    ASSERT_TRUE(result());
    EXPECT_EQ(ClientController::isWin, 1);
    EXPECT_EQ(result()->m_goWin->localScale().x, 1);
    back();
    EXPECT_EQ(eng->sceneName(), "MainMenu");
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(client::Minor::liveCount(), 0u);
    EXPECT_TRUE(client::socket().getListenerList("Minor").empty());  // no card of that battle listens
    EXPECT_EQ(engineErrors(), 0) << logText();

    // Another battle: a card sold between fights, the record paged after two fights.
    startBattle({6, {{"V_YanMieZhiShen", 3}}, std::vector<std::string>(6, "I_ShiXiSheng"), 3, ""});
    ASSERT_TRUE(preparation(1));
    client::Minor* first = client::MinorPool::minorPool()->inShop()[0];
    ASSERT_TRUE(buy(first, 1, 1));
    ready();
    ASSERT_TRUE(preparation(2));
    const int coins = matchData().p1Coin;
    click(where(first));
    eng->runFixedSteps(10);  // the window opens
    ASSERT_TRUE(details()->actionsShown());
    click({-745, -80});  // 出售
    const std::string sold = first->uuid();
    ASSERT_TRUE(pumpUntil(
        [&] { return !client::Minor::getMinorChess(sold) && matchData().p1Coin == coins + 1; }, kFrameGuard))
        << logText();
    EXPECT_EQ(client::ChessBoard::inst()->getGrid(1, 1, true)->minor, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !details()->IsShowing(); }, 100));  // the window has closed
    client::Minor* second = client::MinorPool::minorPool()->inShop()[0];
    ASSERT_TRUE(buy(second, 1, 1)) << logText();  // the cell the sold card left
    ready();
    ASSERT_TRUE(preparation(3));
    click({360, 480});  // 记录
    auto* record = ui().FindWindow<client::FightRecorder>();
    ASSERT_TRUE(record && record->IsShowing());
    ASSERT_EQ(record->records().size(), 2u);
    EXPECT_EQ(record->shown()->round, 1);
    click({250, -490});  // 下一回合
    EXPECT_EQ(record->shown()->round, 2);
    engine::Node* snapshot = record->shown()->record.get();
    ASSERT_EQ(snapshot->childCount(), 1u);  // the second card alone: the first was sold
    EXPECT_EQ(snapshot->child(0)->getComponent<client::Minor>()->A_cardID(), second->A_cardID());
    click({850, 488});  // 关闭
    EXPECT_FALSE(record->IsShowing());
    playUntilTheEnd();
    ASSERT_TRUE(result());
    back();
    EXPECT_EQ(hooks, 2);
    EXPECT_EQ(engineErrors(), 0) << logText();
}

// A card the rule pack places for the player (a level's escorted card) is the player's: the detail
// window offers its actions, and a protection request goes.
TEST_F(BattleEndToEnd, ACardTheRulePackPlacesForThePlayerIsOwn) {
    Battle b;
    b.escort = "The_Xun";
    startBattle(b);
    ASSERT_TRUE(preparation(1));
    client::Minor* escorted = client::ChessBoard::inst()->getGrid(2, 1, true)->minor;
    ASSERT_NE(escorted, nullptr) << logText();
    EXPECT_TRUE(escorted->side());
    EXPECT_EQ(where(escorted), cell(2, 1));
    click(where(escorted));
    eng->runFixedSteps(10);
    ASSERT_TRUE(details()->IsShowing());
    ASSERT_TRUE(details()->actionsShown());
    click({-752, 320});  // 保护
    ASSERT_TRUE(pumpUntil([&] { return escorted->protectedShown(); }, kFrameGuard)) << logText();
    EXPECT_EQ(engineErrors(), 0) << logText();
}

}  // namespace
}  // namespace clienttest
