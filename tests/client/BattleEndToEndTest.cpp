// Whole battles against the single-player server on a free port, played through the engine's pointer
// events as a player would: the ready button with an empty board until the battle is lost, the result
// window and the way back to the menu scene, a second battle, a battle given up; a card bought from
// the shop strip by a drag onto a cell, its details, a battle won; a card sold between fights and the
// fight record paged; and a soak of seeded battles played by a scripted mouse.

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "client/ChessGrid.h"
#include "client/FightRecorder.h"
#include "client/GameEnd.h"
#include "client/GamePause.h"
#include "client/InformationCard.h"
#include "client/MinorPool.h"
#include "client/UIInGame.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "engine/Ui.h"
#include "server/GameController.h"
#include "server/GamePacks.h"
#include "server/GamingBoard.h"
#include "server/SmallEnvironment.h"
#include "server/TaskRunner.h"
#include "server/ai/AIEnemy.h"
#include "server/host/BotServerSocket.h"
#include "ui/AudioController.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"
#include "ui/widgets/AnimationText.h"

namespace clienttest {
namespace {

using client::ClientController;
using client::UIInGame;

// Mountains on every cell; the player starts with the given health (3 unless said).
class TestPack final : public server::GamePacks {
  public:
    explicit TestPack(int life = 3) : life_(life) {}
    void EnvironmentLoading() override {
        const auto& terrain = *m_controller->services().terrain;
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                m_controller->board->addGrid(x, y, terrain.create("SE_NormalMountain"),
                                             terrain.create("SE_NormalMountain"));
    }
    void onGameLoaded() override { setLife(true, life_); }

  private:
    int life_;
};

// Who plays: the opponent's hero, life and cards, the player's deck and life.
struct Battle {
    int enemyLife = 10;
    std::vector<std::pair<std::string, int>> enemyCards = {
        {"I_ShiXiSheng", 3}, {"I_HuoHuaFaZhang", 3}, {"I_ZhiXuShouHuZhe", 3}};
    std::vector<std::string> deck = std::vector<std::string>(6, "I_ShiXiMuShi");
    int playerLife = 3;
};

// Only a guard against a hang: a battle takes a few hundred frames.
constexpr int kFrameGuard = 200000;

class BattleEndToEnd : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        makeServer(20240617);
        client::BattleHooks::instance().showMainMenu = [this] { ++menus; };
    }
    void makeServer(uint64_t seed) {
        if (server) server->close();
        net::ServerSettings s = net::ServerSettings::singlePlayer();
        s.port = 0;
        s.clock = std::make_shared<engine::ManualClock>(true);
        s.match.clock = std::make_shared<engine::ManualClock>(true);  // no pause waits
        s.match.tasks = std::make_shared<server::ThreadTaskRunner>();
        s.match.seed = seed;
        s.match.logTraffic = false;
        server = std::make_unique<net::BotServerSocket>(s);
    }
    void TearDown() override {
        client::socket().close();
        server->close();
        server.reset();
        BattleTest::TearDown();
    }

    // What a story level does to start its battle.
    void startBattle(const Battle& b = {}) {
        ClientController::isWin = 0;
        ClientController::setFightFinishEvent([this] { ++hooks; });
        server::AIEnemy enemy("The_White", b.enemyLife);
        for (const auto& [card, copies] : b.enemyCards) enemy.addMinors(card, copies);
        server->loadData(enemy.getAIPlayer(), std::make_shared<TestPack>(b.playerLife));
        matchData().InitData(b.deck, std::nullopt);
        client::socket().ConnectTo("127.0.0.1", server->boundPort());
        ASSERT_TRUE(pumpUntil(
            [&] { return ClientController::isGaming.load() && hud() && !curtain()->busy(); }, kFrameGuard))
            << "the battle never started:\n"
            << logText();
    }
    UIInGame* hud() { return ui().FindWindow<UIInGame>(); }
    TransitionDoor* curtain() { return ui().GetWindow<TransitionDoor>(); }
    client::GameEnd* result() {
        auto* w = ui().FindWindow<client::GameEnd>();
        return w && w->IsShowing() ? w : nullptr;
    }
    std::string health() { return hud()->m_anitextP1Health->node()->getComponent<engine::Text>()->text; }
    // Presses the ready button whenever it is on screen, until the result window shows.
    void playUntilTheEnd() {
        int presses = 0;
        for (int i = 0; i < kFrameGuard && !result(); ++i) {
            if (hud() && hud()->m_goTimer->anchoredPosition() == UIInGame::kTimerBetweenFights &&
                queue().isClear()) {
                click({0, 480});
                ++presses;
            }
            eng->runFrames(1);
            std::this_thread::yield();
        }
        EXPECT_GT(presses, 0);
    }
    // Leaves the result window by its back button.
    void back() {
        click({0, -180});
        eng->runFrames(2);
    }
    // Preparation on screen: the fight shown to its end, the display queue run down, the strip open.
    bool preparation(int round) {
        return pumpUntil(
            [&] {
                auto* board = client::ChessBoard::inst();
                return board && board->round() == round && !client::ChessBoard::isFighting() &&
                       queue().isClear() &&
                       hud()->m_goTimer->anchoredPosition() == UIInGame::kTimerBetweenFights &&
                       client::MinorPool::minorPool()->open();
            },
            kFrameGuard);
    }
    // Where a card is on the canvas.
    static engine::Vec2 where(const client::Minor* card) { return card->node()->worldPosition().xy(); }
    static engine::Vec2 cell(int x, int y) { return {-(x * 200.0 - 50), (2 - y) * 270.0}; }
    // Drags a card with the mouse onto a canvas point: press, moves, a pause over the target, release.
    void dragCard(const client::Minor* card, engine::Vec2 to) {
        const engine::Vec2 from = where(card);
        input().pointerPressCanvas(from);
        eng->runFrames(1);
        for (int i = 1; i <= 6; ++i) {
            input().pointerMoveCanvas(from + (to - from) * (i / 6.0));
            eng->runFrames(1);
        }
        eng->runFrames(4);
        input().pointerReleaseCanvas(to);
        eng->runFrames(1);
    }
    // Buys an offer onto a free own cell; false when the server did not place it. Afterwards the card
    // takes taps again (its hold-off after a drag is over).
    bool buy(client::Minor* card, int x, int y) {
        dragCard(card, cell(x, y));
        const bool placed = pumpUntil(
            [&] { return card->attached() && card->attached()->x == x && card->attached()->y == y; },
            kFrameGuard);
        eng->runFixedSteps(client::Minor::kHoldOffTicks);
        return placed;
    }
    client::InformationCard* details() { return ui().FindWindow<client::InformationCard>(); }
    void closeDetails() {
        pressEscape();
        pumpUntil([&] { return !details()->IsShowing(); }, 100);
    }
    void ready() {
        ASSERT_TRUE(preparation(client::ChessBoard::inst()->round()));
        click({0, 480});
    }

    std::unique_ptr<net::BotServerSocket> server;
    int hooks = 0, menus = 0;
};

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
    click({860, 480});  // the pause button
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
    const Battle b{1, {{"V_YanMieZhiShen", 3}}, std::vector<std::string>(6, "I_ShiXiSheng"), 3};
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
    startBattle({6, {{"V_YanMieZhiShen", 3}}, std::vector<std::string>(6, "I_ShiXiSheng"), 3});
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
    click({690, 480});  // 记录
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

// Ten seeded battles played by a scripted mouse: it buys what it can pay for onto free cells, now and
// then opens a card's details or sells a card, and presses the ready button, until the result window.
TEST_F(BattleEndToEnd, SoakOfSeededBattlesWithAScriptedMouse) {
    const Battle b{
        5,
        {{"I_ShiXiSheng", 3}, {"I_HuoHuaFaZhang", 3}, {"II_TanSuoZhe", 3}},
        {"I_ShiXiMuShi", "I_ShiXiSheng", "I_FuZhouShangFan", "II_TanSuoZhe", "II_HuDunJiQiRen",
         "III_JingHuaShi", "I_HuoHuaFaZhang", "I_DiJieShiZhe", "II_ShengTanJiSi", "I_WeiXiuGongJiang"},
        8};
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        makeServer(seed * 7919);
        engine::Random mouse(seed);
        startBattle(b);
        for (int round = 1; round < 30 && !result(); ++round) {
            // The previous fight shown to its end (or the game's).
            ASSERT_TRUE(pumpUntil([&] { return result() || client::ChessBoard::inst()->round() == round; },
                                  kFrameGuard))
                << logText();
            if (result() || !preparation(round)) break;
            auto* board = client::ChessBoard::inst();
            for (client::Minor* offer : client::MinorPool::minorPool()->inShop()) {
                if (offer->attached() || offer->currentData()->Level() > matchData().p1Coin) continue;
                if (mouse.Next(3) == 0) continue;
                client::ChessGrid* free = nullptr;
                for (client::ChessGrid* g : board->GetGridsOnOneSide(true))
                    if (g->enabled() && !g->minor) free = g;
                if (!free) break;
                ASSERT_TRUE(buy(offer, free->x, free->y))
                    << offer->uuid() << " onto " << free->x << "," << free->y;
            }
            std::vector<client::Minor*> mine;
            for (client::ChessGrid* g : board->GetGridsOnOneSide(true))
                if (g->minor) mine.push_back(g->minor);
            if (!mine.empty() && mouse.Next(2) == 0) {
                client::Minor* card = mine[mouse.Next(static_cast<int>(mine.size()))];
                click(where(card));
                eng->runFixedSteps(10);
                if (details()->IsShowing()) {
                    if (mouse.Next(4) == 0)
                        click({-745, -80});  // 出售
                    else
                        closeDetails();
                    pumpUntil([&] { return !details()->IsShowing(); }, 100);
                }
            }
            if (!preparation(round)) break;
            click({0, 480});
        }
        ASSERT_TRUE(pumpUntil([&] { return result() != nullptr; }, kFrameGuard)) << logText();
        back();
        EXPECT_EQ(eng->sceneName(), "MainMenu");
        EXPECT_EQ(engineErrors(), 0) << logText();
        clearLogs();
    }
    EXPECT_EQ(hooks, 10);
}

}  // namespace
}  // namespace clienttest
