#pragma once
// Whole battles against the single-player server on a free port, played through the engine's pointer
// events: the server with a seed, a rule pack of mountains and the player's life, who plays (the
// opponent's hero, life and cards, the player's deck), and the mouse's moves: the ready button, a
// drag of a card onto a cell, the detail window, the result window's way back.

#include "BattleFixture.h"
#include "BattleScreen.h"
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
#include "server/ServerDeckPool.h"
#include "server/ServerGrid.h"
#include "server/SmallEnvironment.h"
#include "server/TaskRunner.h"
#include "server/ai/AIEnemy.h"
#include "server/host/BotServerSocket.h"
#include "ui/AudioController.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"
#include "ui/widgets/AnimationText.h"

namespace clienttest {

using client::ClientController;
using client::UIInGame;

// Mountains on every cell; the player starts with the given health (3 unless said) and, when named,
// a card of that class the pack places for the player on cell (2, 1) (as a level's escorted card).
class TestPack final : public server::GamePacks {
  public:
    explicit TestPack(int life = 3, std::string escort = "") : life_(life), escort_(std::move(escort)) {}
    void EnvironmentLoading() override {
        const auto& terrain = *m_controller->services().terrain;
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                m_controller->board->addGrid(x, y, terrain.create("SE_NormalMountain"),
                                             terrain.create("SE_NormalMountain"));
    }
    void onGameLoaded() override {
        setLife(true, life_);
        if (escort_.empty()) return;
        if (server::Minor* card = m_controller->minorPool->summonSpecificCard(escort_, true))
            m_controller->board->getGrid(2, 1, true)->setMinor(card);
    }

  private:
    int life_;
    std::string escort_;
};

// Who plays: the opponent's hero, life and cards, the player's deck and life.
struct Battle {
    int enemyLife = 10;
    std::vector<std::pair<std::string, int>> enemyCards = {
        {"I_ShiXiSheng", 3}, {"I_HuoHuaFaZhang", 3}, {"I_ZhiXuShouHuZhe", 3}};
    std::vector<std::string> deck = std::vector<std::string>(6, "I_ShiXiMuShi");
    int playerLife = 3;
    std::string escort;  // a card the rule pack places for the player
};

// The single-player server on a free port with no pauses, its matches drawn from the seed.
inline std::unique_ptr<net::BotServerSocket> singlePlayerServer(uint64_t seed) {
    net::ServerSettings s = net::ServerSettings::singlePlayer();
    s.port = 0;
    s.clock = std::make_shared<engine::ManualClock>(true);
    s.match.clock = std::make_shared<engine::ManualClock>(true);  // no pause waits
    s.match.tasks = std::make_shared<server::ThreadTaskRunner>();
    s.match.seed = seed;
    s.match.logTraffic = false;
    return std::make_unique<net::BotServerSocket>(s);
}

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
        server = singlePlayerServer(seed);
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
        server->loadData(enemy.getAIPlayer(), std::make_shared<TestPack>(b.playerLife, b.escort));
        matchData().InitData(b.deck, std::nullopt);
        client::socket().ConnectTo("127.0.0.1", server->boundPort());
        ASSERT_TRUE(pumpUntil(
            [&] { return ClientController::isGaming.load() && hud() && !curtain()->busy(); }, kFrameGuard))
            << "the battle never started:\n"
            << logText();
    }
    UIInGame* hud() { return ui().FindWindow<UIInGame>(); }
    TransitionDoor* curtain() { return ui().GetWindow<TransitionDoor>(); }
    client::GameEnd* result() { return uitest::showing<client::GameEnd>(); }
    std::string health() { return hud()->m_anitextP1Health->node()->getComponent<engine::Text>()->text; }
    // Presses the ready button whenever it is on screen, until the result window shows. A buyer first
    // places the cheapest offer it affords onto a free own cell each time the preparation is still,
    // while the server takes its buys.
    void playUntilTheEnd(bool buying = false) {
        screen::Hand hand(*eng);
        int presses = 0;
        for (int i = 0; i < kFrameGuard && !result(); ++i) {
            const bool still = screen::phase() == screen::Phase::Still;
            if (buying && still) {
                client::Minor* offer = hand.cheapestOffer();
                client::ChessGrid* free = screen::freeCell();
                if (offer && free && screen::price(offer) <= screen::coins()) {
                    buying = buy(offer, free->x, free->y);
                    continue;
                }
            }
            if ((!buying || still) && hud() &&
                hud()->m_goTimer->anchoredPosition() == UIInGame::kTimerBetweenFights && queue().isClear()) {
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
    // Preparation of that round on screen and still (screen::phase).
    bool preparation(int round) {
        return pumpUntil(
            [&] {
                auto* board = client::ChessBoard::inst();
                return board && board->round() == round && screen::phase() == screen::Phase::Still;
            },
            kFrameGuard);
    }
    static engine::Vec2 where(const client::Minor* card) { return screen::where(card); }
    static engine::Vec2 cell(int x, int y) { return screen::cell(x, y); }
    void dragCard(const client::Minor* card, engine::Vec2 to) { screen::drag(*eng, card, to); }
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

}  // namespace clienttest
