#pragma once
// A story level played from its map as a player would, through the event system, against the
// single-player server on a free port: the story's services wired to the battle client and to that
// server (a seeded match, every pause at once), the economy, the reward window and the overlay made.

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

class StoryEndToEnd : public clienttest::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto roots = engine::ResourceStore::defaultRoots();
        if (fixtureLevel()) roots.insert(roots.begin(), fixtures());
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
    // The fixture level shadows the shipped Level1_1 (the story's tests); false plays the shipped levels.
    virtual bool fixtureLevel() const { return true; }
    template <class W>
    bool shows() {
        W* w = ui().FindWindow<W>();
        return w && w->IsShowing();
    }
    // From the map: the level's icon, then the description's start.
    void start(const std::string& level = "Level1_1") {
        ui().ShowWindow<LevelChooseInC1>();
        eng->runFrames(1);
        click(ui().FindWindow<LevelChooseInC1>()->instance()->find(level)->worldRect().center());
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

}  // namespace storytest
