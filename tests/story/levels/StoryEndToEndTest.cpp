// The fixture level played from its map to its map again, as a player would, through the event
// system: the icon, the description, the scene's lines, a whole battle against the single-player
// server on a free port (the overlay's tutorial, the ready button), the win lines and the first-clear
// reward, the result window, the scene's end. A replay pays only the replay's experience.

#include <gtest/gtest.h>

#include <memory>

#include "BattleFixture.h"
#include "StoryFixture.h"
#include "StoryResponder.h"
#include "core/Singleton.h"
#include "data/GameDatabase.h"
#include "server/TaskRunner.h"
#include "server/ai/AIEnemy.h"
#include "server/ai/AIPlayer.h"
#include "server/host/BotServerSocket.h"
#include "story/LevelChooseInC1.h"
#include "story/LevelDescription.h"
#include "story/StoryBattle.h"
#include "story/levels/LevelData.h"
#include "story/levels/StoryLevels.h"
#include "ui/system/EcoController.h"

namespace storytest {
namespace {

class StoryEndToEnd : public clienttest::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto roots = engine::ResourceStore::defaultRoots();
        roots.insert(roots.begin(), fixtures());
        roots.push_back(uitest::fixtures());  // its stand-in templates must not shadow the shipped ones
        engine::resources().setRoots(roots);
        engine::setClock(scriptClock);  // the scene's and the display's pauses pass at once
        forgetLevelData();
        Singleton<DialogueQueue>::Reset();
        Singleton<EcoController>::Reset();
        storyServices() = StoryServices{};
        registerStoryLevels();
        connectStoryToBattle();
        net::ServerSettings s = net::ServerSettings::singlePlayer();
        s.port = 0;
        s.clock = std::make_shared<engine::ManualClock>(true);
        s.match.clock = std::make_shared<engine::ManualClock>(true);  // no pause waits
        s.match.tasks = std::make_shared<server::ThreadTaskRunner>();
        s.match.seed = 7;
        s.match.logTraffic = false;
        server = std::make_unique<net::BotServerSocket>(s);
        storyServices().loadBattle = [this](const std::shared_ptr<server::AIEnemy>& ai,
                                            const std::shared_ptr<server::GamePacks>& pack) {
            server->loadData(ai->getAIPlayer(), pack);
        };
        storyServices().connectBattle = [this] {
            client::socket().ConnectTo("127.0.0.1", server->boundPort());
        };
        storyServices().menuWindows["MainMenu"] = {[this] { ++mainMenus; }, {}, {}};
        EcoController::Instance();
        ui().InitWindow<GetObject>();
        ui().GetWindow<Dialogue>();
        eng->runFixedSteps(42);
    }
    void TearDown() override {
        pumpUntil([] { return StoryDialogue::scriptThreads() == 0; });
        client::socket().close();
        server->close();
        server.reset();
        storyServices() = StoryServices{};
        Singleton<DialogueQueue>::Reset();
        Singleton<EcoController>::Reset();
        forgetLevelData();
        BattleTest::TearDown();
        engine::setClock(clock);
    }
    template <class W>
    bool shows() {
        W* w = ui().FindWindow<W>();
        return w && w->IsShowing();
    }
    // From the map: the level's icon, then the description's start.
    void start() {
        ui().ShowWindow<LevelChooseInC1>();
        eng->runFrames(1);
        click(ui().FindWindow<LevelChooseInC1>()->instance()->find("Level1_1")->worldRect().center());
        ASSERT_TRUE(shows<LevelDescription>());
        click(ui().FindWindow<LevelDescription>()->m_btnStartFight->node()->worldRect().center());
    }
    // Plays until the scene has ended at its map.
    void playToTheMap() {
        StoryResponder player(*eng);
        const bool done = player.playUntil([&] { return storySettled() && shows<LevelChooseInC1>(); });
        ASSERT_TRUE(done) << "steps: " << player.trail << "\n" << logText();
        trail = player.trail;
    }
    int coins() { return GameDatabase::LoadEco("coin"); }
    int copiesOf(int card) {
        for (const auto& c : GameDatabase::LoadCards())
            if (c.cardID == card) return c.amount;
        return 0;
    }

    std::shared_ptr<QuickClock> scriptClock = std::make_shared<QuickClock>();
    std::unique_ptr<net::BotServerSocket> server;
    int mainMenus = 0;
    std::string trail;
};

TEST_F(StoryEndToEnd, TheFixtureLevelFromItsMapThroughABattleToItsMapAndAReplay) {
    const int coinsBefore = coins(), yue = copiesOf(50);
    ASSERT_FALSE(GameDatabase::checkLevelUnlocked(2));
    start();
    playToTheMap();
    EXPECT_EQ(server->matchesStarted(), 1u);
    EXPECT_EQ(client::ClientController::isWin.load(), 1);
    EXPECT_TRUE(GameDatabase::checkLevelUnlocked(2));  // the Unlock row of Level1_2
    EXPECT_EQ(copiesOf(50), yue + 1);                  // an OwnMinors row
    EXPECT_EQ(coins(), coinsBefore + 100);             // the Economy row
    EXPECT_NE(trail.find('r'), std::string::npos);     // the ready button was pressed
    EXPECT_NE(trail.find('g'), std::string::npos);     // the reward window was tapped through
    EXPECT_EQ(mainMenus, 1);
    EXPECT_EQ(eng->sceneName(), "MainMenu");

    start();
    playToTheMap();
    EXPECT_EQ(server->matchesStarted(), 2u);
    EXPECT_EQ(coins(), coinsBefore + 100);  // a replay pays nothing
    EXPECT_EQ(copiesOf(50), yue + 1);
    EXPECT_EQ(trail.find('g'), std::string::npos);
}

}  // namespace
}  // namespace storytest
