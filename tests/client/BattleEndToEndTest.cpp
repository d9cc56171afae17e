// Whole battles against the single-player server on a free port, played through the engine's pointer
// events as a player would: the ready button with an empty board until the battle is lost, the result
// window and the way back to the menu scene, a second battle, and a battle given up.

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "client/GameEnd.h"
#include "client/GamePause.h"
#include "client/UIInGame.h"
#include "engine/Audio.h"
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

// Mountains on every cell; the player starts with 3 health.
class TestPack final : public server::GamePacks {
  public:
    void EnvironmentLoading() override {
        const auto& terrain = *m_controller->services().terrain;
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 3; ++y)
                m_controller->board->addGrid(x, y, terrain.create("SE_NormalMountain"),
                                             terrain.create("SE_NormalMountain"));
    }
    void onGameLoaded() override { setLife(true, 3); }
};

// Only a guard against a hang: a battle takes a few hundred frames.
constexpr int kFrameGuard = 200000;

class BattleEndToEnd : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        net::ServerSettings s = net::ServerSettings::singlePlayer();
        s.port = 0;
        s.clock = std::make_shared<engine::ManualClock>(true);
        s.match.clock = std::make_shared<engine::ManualClock>(true);  // no pause waits
        s.match.tasks = std::make_shared<server::ThreadTaskRunner>();
        s.match.seed = 20240617;
        s.match.logTraffic = false;
        server = std::make_unique<net::BotServerSocket>(s);
        client::BattleHooks::instance().showMainMenu = [this] { ++menus; };
    }
    void TearDown() override {
        client::socket().close();
        server->close();
        server.reset();
        BattleTest::TearDown();
    }

    // What a story level does to start its battle.
    void startBattle() {
        ClientController::isWin = 0;
        ClientController::setFightFinishEvent([this] { ++hooks; });
        server::AIEnemy enemy("The_White", 10);
        enemy.addMinors("I_ShiXiSheng", 3).addMinors("I_HuoHuaFaZhang", 3).addMinors("I_ZhiXuShouHuZhe", 3);
        server->loadData(enemy.getAIPlayer(), std::make_shared<TestPack>());
        matchData().InitData(std::vector<std::string>(6, "I_ShiXiMuShi"), std::nullopt);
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

}  // namespace
}  // namespace clienttest
