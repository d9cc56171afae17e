// A level's set-up run by its pack in a whole match of the rules server (the shipped cards, rows and
// terrain, the computer opponent), on the server tests' harness.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "MatchHarness.h"
#include "ShippedMatch.h"
#include "data/TempDataFolder.h"
#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/Minor.h"
#include "server/ServerGameDataManager.h"
#include "server/ServerGrid.h"
#include "server/SmallEnvironment.h"
#include "server/ai/AIEnemy.h"
#include "story/levels/StoryPack.h"

namespace {

// The fixture level's pack, counting its event rule's registration.
class CountingPack final : public StoryPack {
  public:
    using StoryPack::StoryPack;
    int listens = 0;
    // Stays -1 until listen() runs, so a rule that was never registered can't be mistaken for one
    // that found no coins.
    int coinsAtListen = -1;

  protected:
    void listen() override {
        ++listens;
        // Read during the call, because play after the set-up could change the count before the
        // test looks at it.
        coinsAtListen = getGameController()->coinManager->getRedCoin();
    }
};

// Parsed straight from the source tree, without the resource roots or loadLevelData, so no shipped
// Level1_1 can take its place.
std::shared_ptr<const LevelData> fixtureLevel() {
    std::ifstream in(std::string(QUORVANE_SOURCE_DIR) + "/tests/fixtures/story/Story/Level1_1.json");
    return std::make_shared<const LevelData>(parseLevelData(nlohmann::json::parse(in), "Level1_1"));
}

TEST(StoryPack, RunsTheLevelsSetUpInOrderOnceTheMatchHasLoaded) {
    // Declared first and so destroyed last: the folder outlasts the harness and the match that run
    // on it.
    TempDataFolder data;
    const cardtest::ShippedNumbers numbers;
    auto level = fixtureLevel();
    harness::Options o;
    o.againstBot = true;
    // The dereference needs a level that brings its own deck, as this fixture does.
    o.deck1 = *level->deck;
    harness::MatchHarness h(o);
    auto pack = std::make_shared<CountingPack>(level);
    server::AIEnemy enemy(level->opponent.hero, level->opponent.life);
    for (auto& [c, n] : level->opponent.cards) enemy.addMinors(c, n);
    cardtest::startShipped(h, numbers, pack, enemy, 50'000'000);
    ASSERT_TRUE(h.run([&] { return h.game->isGameStarted(); }));

    server::GameController& g = *h.game;
    EXPECT_EQ(g.dataManager->getUser(true), "The_Yue");
    EXPECT_EQ(g.dataManager->getUser(false), "I_DiJieShiZhe");
    EXPECT_EQ(g.dataManager->getHealth(false), 1);
    EXPECT_EQ(g.dataManager->getHealth(true), 15);
    // Exactly one: zero would mean the rule was never registered, two that the set-up had run
    // again.
    EXPECT_EQ(pack->listens, 1);
    EXPECT_EQ(pack->coinsAtListen, 20);  // the steps before it ran first
    for (bool red : {true, false})
        EXPECT_EQ(g.board->getGrid(1, 1, red)->getEnvironment()->className(), "SE_SilentBlock");
    EXPECT_EQ(g.board->getGrid(2, 2, true)->getEnvironment()->className(), "SE_Shelter");
    // The same cell on the other side is the counter-check: the shelter belongs to one side, while
    // the silent blocks above lie on both.
    EXPECT_NE(g.board->getGrid(2, 2, false)->getEnvironment()->className(), "SE_Shelter");
    EXPECT_TRUE(g.board->getGrid(2, 1, true)->getIsEnabled());
    EXPECT_TRUE(g.board->getGrid(2, 1, false)->getIsEnabled());
    // An assertion that ends the test, since the lines below dereference the pointer.
    ASSERT_NE(pack->escorted(), nullptr);
    EXPECT_EQ(pack->escorted()->A_name(), "The_Xun");
    EXPECT_TRUE(pack->escorted()->isEscorted());
    // Compares pointers, so another The_Xun on that cell would not pass.
    EXPECT_EQ(g.board->getGrid(2, 1, true)->getMinor(), pack->escorted());
    h.closeFrom(true);
    h.run();
}

}  // namespace
