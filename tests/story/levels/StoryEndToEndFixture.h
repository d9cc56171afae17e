#pragma once
// A story level played from its map as a player would, through the event system, against the
// single-player server on a free port: the story's services wired to the battle client and to that
// server (a seeded match, every pause at once), the economy, the reward window and the overlay made.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "EndToEndFixture.h"
#include "StoryFixture.h"
#include "StoryResponder.h"
#include "core/Singleton.h"
#include "data/GameDatabase.h"
#include "server/ai/AIEnemy.h"
#include "server/ai/AIPlayer.h"
#include "story/LevelChooseInC1.h"
#include "story/LevelChooseInC2.h"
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
        makeServer(7);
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
    // The single-player server on a free port, its matches drawn from the seed.
    void makeServer(uint64_t seed) {
        if (server) server->close();
        server = clienttest::singlePlayerServer(seed);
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
        return uitest::showing<W>() != nullptr;
    }
    // From the map: the level's icon, then the description's start.
    template <class Map = LevelChooseInC1>
    void start(const std::string& level = "Level1_1") {
        ui().ShowWindow<Map>();
        eng->runFrames(1);
        click(ui().FindWindow<Map>()->instance()->find(level)->worldRect().center());
        ASSERT_TRUE(shows<LevelDescription>());
        click(ui().FindWindow<LevelDescription>()->m_btnStartFight->node()->worldRect().center());
    }
    // Plays until the level's battle has been fought and the scene has ended at its map; `watch` sees
    // every frame.
    template <class Map = LevelChooseInC1>
    void playToTheMap(StoryResponder& player, const std::function<void()>& watch = {}) {
        const size_t matches = server->matchesStarted() + 1;
        const bool done = player.playUntil(
            [&] {
                if (watch) watch();
                return server->matchesStarted() == matches && storySettled() && shows<Map>();
            },
            kGuard);
        ASSERT_TRUE(done) << "steps: " << player.trail << "\n" << logText();
    }
    // Chapter 2 open up to `level`, its battles drawn from `seed`. The player has the starter deck
    // (the chooser's first) and the same cards under The_Yue, the hero Level 1-1 gave (the second).
    void openChapterTwo(const std::string& level, uint64_t seed) {
        makeServer(seed);
        GameDatabase::UnlockChpater("Chapter2");
        GameDatabase::UnlockLevel(level);
        GameDatabase::UnlockUserCards(50);
        Decks yue = GameDatabase::LoadDeck(1);
        yue.Name = "月";
        yue.user_id = 50;
        GameDatabase::SaveDeck(yue, true);
    }
    static bool unlocked(const std::string& level) {
        return GameDatabase::checkLevelUnlocked(GameDatabase::LoadLevel(level).LevelID);
    }
    // The letters of `steps` appear in the trail in that order.
    static bool inOrder(const std::string& trail, const std::string& steps) {
        size_t at = 0;
        for (char c : steps)
            if ((at = trail.find(c, at)) == std::string::npos) return false;
        return true;
    }
    int coins() { return GameDatabase::LoadEco("coin"); }
    int copiesOf(int card) {
        for (const auto& c : GameDatabase::LoadCards())
            if (c.cardID == card) return c.amount;
        return 0;
    }

    // Only a guard against a hang: a whole level takes a few thousand frames.
    static constexpr int kGuard = 60000;
    std::shared_ptr<QuickClock> scriptClock = std::make_shared<QuickClock>();
    std::unique_ptr<net::BotServerSocket> server;
    int mainMenus = 0;
    std::string trail;  // what a test's player did, for its messages
};

}  // namespace storytest
