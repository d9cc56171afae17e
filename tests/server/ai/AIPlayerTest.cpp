// The computer opponent: its record, its answers during loading and its greedy placement.

#include <gtest/gtest.h>

#include "AiTestKit.h"
#include "core/Log.h"
#include "data/TempDataFolder.h"
#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/GameLoader.h"
#include "server/GamePacks.h"
#include "server/GamingBoard.h"
#include "server/PowerCalculate.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGameDataManager.h"
#include "server/TaskRunner.h"
#include "server/ai/AIDefaultScript.h"
#include "server/ai/AIEnemy.h"
#include "server/ai/AIPlayer.h"
#include "server/terrain/SE_FireLand.h"
#include "server/terrain/SE_FireTree.h"
#include "server/terrain/SE_IcyMountain.h"
#include "server/terrain/SE_IcyTree.h"
#include "server/terrain/SE_Shadow.h"
#include "server/terrain/SE_SlimeFarm.h"
#include "server/terrain/SE_SwordShop.h"
#include "server/terrain/server/SE_FireLand.h"

using namespace server;

namespace {

// Side P1 that only answers the loading handshake.
class PassivePlayer final : public BasePlayer {
  public:
    explicit PassivePlayer(std::string deck) : deck_(std::move(deck)) {}
    // Gives the deck and the user when asked and reports itself prepared at both waiting steps.
    // Other messages are ignored, so this side never makes a move once the match has started.
    void RecieveMessageFromServer(const Message& m) override {
        auto type = m.get("type").value_or("");
        if (type == "requiredata") {
            SendMessageToServer(Message("GameData|type:deck,value:" + deck_));
            SendMessageToServer(Message("GameData|type:user,value:T_Hero"));
        } else if (type == "waitingPrepared" || type == "waitresource") {
            SendMessageToServer(Message("GameLoad|type:prepared"));
        }
    }
    void onActive() override {}
    void onDestory() override {}

  private:
    std::string deck_;
};

// Joins the names with "-", the form in which a deck is sent: three copies of T_Fighter give
// "T_Fighter-T_Fighter-T_Fighter", and 0 gives an empty string.
std::string copies(const std::string& name, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "-" : "") + name;
    return s;
}

// Holds a match between PassivePlayer as P1 and the computer as the other side, so false stands
// for the computer's side in these tests. The match, its task runner and the computer player are
// kept here because the tests pass some of them on as raw pointers.
class AIMatch : public ::testing::Test {
  protected:
    // The log sink is shared by the process; draining it before and after keeps one test's entries
    // out of the next.
    void SetUp() override { LogSink::instance().drain(); }
    void TearDown() override {
        // game is null when a test never got as far as start. The lock a test takes is local to
        // its body, so it has been released by the time the match is destroyed.
        if (game) game->DestroyGame();
        LogSink::instance().drain();
    }
    // A match against the opponent, run through loading to the first preparation.
    void start(AIEnemy& enemy) {
        auto s = aikit::services();
        // Replaces the runner from the kit, so that queued work waits until runAll carries it out
        // on the test's own thread. The match is then at a known point when start returns.
        s.tasks = tasks;
        game = GameController::create(std::make_shared<DefaultPack>(), s);
        ai = enemy.getAIPlayer();
        game->loader->init(std::make_shared<PassivePlayer>(copies("T_Fighter", 8)), ai);
        tasks->runAll(1000);
        ASSERT_TRUE(game->isGameStarted());
    }
    std::vector<Minor*> onBoard() { return game->board->getOneSideMinor(false); }

    std::shared_ptr<ManualTaskRunner> tasks = std::make_shared<ManualTaskRunner>();
    std::shared_ptr<GameController> game;
    std::shared_ptr<AIPlayer> ai;
};

}  // namespace

TEST(AIEnemy, DeckListByAscendingCardIdOneNamePerCopy) {
    AIEnemy enemy("T_Hero", 12, testcards::registry());
    enemy.addMinors("T_Brute", 2).addMinors("T_Fighter", 1);
    auto player = enemy.getAIPlayer();
    // T_Fighter has id 901 and T_Brute 902, so T_Fighter leads although it was added second. An
    // enemy without cards gives an empty list.
    EXPECT_EQ(player->GetDeckList(), "T_Fighter-T_Brute-T_Brute");
    EXPECT_EQ(player->GetUser(), "T_Hero");
    EXPECT_EQ(enemy.getDeck().user_id, 905);
    EXPECT_EQ(enemy.getDeck().getDeck(), (std::map<int, int>{{901, 1}, {902, 2}}));
    EXPECT_EQ(AIEnemy("T_Hero", 1, testcards::registry()).getAIPlayer()->GetDeckList(), "");
}

TEST(AIEnemy, RefusesUnknownClassesAndASecondAddOfOneClass) {
    EXPECT_THROW(AIEnemy("Nobody", 5, testcards::registry()), std::invalid_argument);
    AIEnemy enemy("T_Hero", 5, testcards::registry());
    enemy.addMinors("T_Fighter", 1);
    // The second add is refused, not summed to 3 and not used to replace the first count.
    EXPECT_THROW(enemy.addMinors("T_Fighter", 2), std::invalid_argument);
    EXPECT_THROW(enemy.addMinors("Nobody", 2), std::invalid_argument);
}

// onDestory closes a player for good, so an enemy used for several matches has to hand out a new
// object each time.
TEST(AIEnemy, EveryRequestMakesAFreshPlayerSoAClosedOneIsNeverReused) {
    AIEnemy enemy("T_Hero", 5, testcards::registry());
    auto first = enemy.getAIPlayer();
    first->onDestory();
    auto second = enemy.getAIPlayer();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->closed());
    EXPECT_FALSE(second->closed());
}

TEST_F(AIMatch, StartsWithItsLifeAndTakesTheFirstOfEqualOffers) {
    AIEnemy enemy("T_Hero", 12, testcards::registry());
    enemy.addMinors("T_Fighter", 8);
    start(enemy);
    // State is read under the match's lock; the tests below that start a match do the same.
    auto lk = game->lock();
    EXPECT_EQ(game->dataManager->getHealth(false), 12);
    EXPECT_EQ(game->dataManager->getUser(false), "T_Hero");
    // Round 1: one cell, one coin, offers that all score alike: the first offer goes to (1, 1).
    auto shop = game->minorPool->getMinorsInShop(false);
    ASSERT_FALSE(shop.empty());
    ASSERT_EQ(onBoard().size(), 1u);
    // The offer list still contains the card after it went to the board, which is why it can be
    // compared with shop[0].
    EXPECT_EQ(onBoard()[0], shop[0]);
    EXPECT_EQ(game->board->getGrid(1, 1, false)->getMinor(), shop[0]);
    EXPECT_EQ(game->coinManager->getCoin(false), 0);
}

TEST_F(AIMatch, PlacesNothingWithoutCoinsAndFillsFreeCellsWhileItCanPay) {
    AIEnemy enemy("T_Hero", 12, testcards::registry());
    enemy.addMinors("T_Fighter", 4).addMinors("T_Brute", 4);
    start(enemy);
    auto lk = game->lock();
    // Works on the computer player through a raw pointer and needs the match set before it is
    // used; the fixture keeps both alive.
    AIScriptController view(ai.get());
    view.setGameController(game.get());
    AIDefaultScript script;
    // Together with (1, 1) from round 1 this makes five enabled cells.
    for (auto [x, y] : {std::pair{1, 2}, {2, 1}, {2, 2}, {1, 3}}) game->board->enableGrid(x, y, false);
    const size_t before = onBoard().size();
    ASSERT_EQ(game->coinManager->getCoin(false), 0);
    // With 0 coins the script must leave the board as it is, even though four cells are free.
    script.Action(1, view);
    EXPECT_EQ(onBoard().size(), before);

    // Coins are no longer the limit now, so the number of cells decides how many cards are placed.
    game->coinManager->changeBlueCoin(100);
    script.Action(1, view);
    // Five cells are enabled and six offers were affordable: every free cell is filled.
    EXPECT_EQ(onBoard().size(), 5u);
    EXPECT_TRUE(view.getEnableGrids().size() == 5u);
    for (ServerGrid* cell : view.getEnableGrids()) EXPECT_NE(cell->getMinor(), nullptr);
}

TEST_F(AIMatch, StrengthIsZeroOnOccupiedCellsAndWithoutCoins) {
    AIEnemy enemy("T_Hero", 12, testcards::registry());
    enemy.addMinors("T_Brute", 8);  // level 2: round 1's single coin buys nothing
    start(enemy);
    auto lk = game->lock();
    EXPECT_TRUE(onBoard().empty());
    AIScriptController view(ai.get());
    view.setGameController(game.get());
    Minor* offer = view.getMinorInShop().at(0);
    ServerGrid* cell = game->board->getGrid(1, 1, false);
    // The cell is free here, so the missing coins alone make the value 0; with coins added, the
    // same pair scores above 0.
    EXPECT_EQ(view.getStrength(offer, cell), 0.0f);
    game->coinManager->changeBlueCoin(5);
    EXPECT_GT(view.getStrength(offer, cell), 0.0f);
    EXPECT_TRUE(view.setMinorOnBoard(offer, cell));
    // Coins can't be told apart from occupation by this value: 0 means that the pair is not worth
    // choosing, whatever the reason.
    EXPECT_EQ(view.getStrength(view.getMinorInShop().at(1), cell), 0.0f);
    // Placing checks the cell by itself and reports a refusal by returning false, so a caller must
    // look at the result.
    EXPECT_FALSE(view.setMinorOnBoard(view.getMinorInShop().at(1), cell));
    EXPECT_FALSE(
        view.setMinorOnBoard(view.getMinorInShop().at(1), game->board->getGrid(3, 3, false)));  // locked
}

TEST_F(AIMatch, ActionPriorityIsZeroOnlyAtTheLastCell) {
    AIEnemy enemy("T_Hero", 12, testcards::registry());
    // The enemy has no cards at all, and the match still starts; this test needs just the cells.
    start(enemy);
    auto lk = game->lock();
    EXPECT_EQ(PowerCalculate::ActionPiority(game->board->getGrid(1, 1, false)), 1.0f);
    // (3, 2) still gets the full 1, so the value is a plain yes or no and does not fall step by
    // step towards (3, 3).
    EXPECT_EQ(PowerCalculate::ActionPiority(game->board->getGrid(3, 2, false)), 1.0f);
    EXPECT_EQ(PowerCalculate::ActionPiority(game->board->getGrid(3, 3, false)), 0.0f);
}

TEST_F(AIMatch, ACardWithNothingToMeasureItsPowerAgainstIsNeverChosen) {
    // Every card of the side has 0 power: the power term has no measure, so no pair is worth anything.
    AIEnemy enemy("T_Hero", 12, testcards::registry());
    enemy.addMinors("T_Pacifist", 8);
    start(enemy);
    auto lk = game->lock();
    EXPECT_TRUE(onBoard().empty());
    // The coin of round 1 is unspent, so no card was bought and then lost on the way to the board.
    EXPECT_EQ(game->coinManager->getCoin(false), 1);
}

TEST_F(AIMatch, SafetyIsTheHealthInFrontOfTheCellAgainstTheSidesLargestCapped) {
    AIEnemy enemy("T_Hero", 12, testcards::registry());
    enemy.addMinors("T_Fighter", 4).addMinors("T_Brute", 4);  // health 4 and 7
    start(enemy);
    auto lk = game->lock();
    game->coinManager->changeBlueCoin(100);
    // (3, 2) is left out on purpose of this list and is still measured below: the safety value
    // does not need an enabled cell.
    for (auto [x, y] : {std::pair{1, 2}, {2, 2}, {1, 3}}) game->board->enableGrid(x, y, false);
    Minor* fighter = nullptr;
    Minor* brute = nullptr;
    for (Minor* c : game->minorPool->getMinorsInShop(false)) {
        // Skips the offer the computer has already placed, since the list keeps it.
        if (c->GetMinorStatus() != MinorStatus::Deck) continue;
        // The two classes are told apart by health, 4 for T_Fighter and 7 for T_Brute, so changing
        // those test cards would break this search.
        if (!fighter && c->getcurrentHealth() == 4) fighter = c;
        if (!brute && c->getcurrentHealth() == 7) brute = c;
    }
    // Stops the test before a null card could be put on a cell.
    ASSERT_TRUE(fighter && brute);
    ASSERT_TRUE(game->board->getGrid(1, 2, false)->setMinor(fighter));
    // At (1, 3) the brute is not in front of the measured cells, but its 7 health is already the
    // side's largest and so the divisor.
    ASSERT_TRUE(game->board->getGrid(1, 3, false)->setMinor(brute));
    // Nothing stands in front of a cell whose first coordinate is 1, so its safety is 0, even with
    // a card on the cell itself.
    EXPECT_EQ(PowerCalculate::SafetyPiority(game->board->getGrid(1, 2, false)), 0.0f);
    // In front means the same second coordinate and a smaller first one: (1, 2) holds 4 health and
    // (2, 2) is empty, which gives 4 / 7.
    EXPECT_FLOAT_EQ(PowerCalculate::SafetyPiority(game->board->getGrid(3, 2, false)), 4.0f / 7.0f);
    // Moves the brute, which already stands on the board, into the gap; the health in front is
    // then 4 + 7 = 11.
    ASSERT_TRUE(game->board->getGrid(2, 2, false)->setMinor(brute));
    EXPECT_EQ(PowerCalculate::SafetyPiority(game->board->getGrid(3, 2, false)), 1.0f);  // 11 / 7, capped
}

namespace {
struct TerrainWorth {
    const char* name;
    // Makes a new terrain on each call, because a cell takes ownership of the terrain it is given.
    std::function<std::unique_ptr<SmallEnvironment>()> make;
    // Expected values. For environment 0 is harmful, 0.5 neutral and 1 helpful; for skill 0 means
    // the terrain silences and 1 that it doesn't.
    float environment, skill;
};
template <class T>
std::function<std::unique_ptr<SmallEnvironment>()> terrain() {
    // Nothing is built until the maker is called, so filling the table creates no terrain.
    return [] { return std::make_unique<T>(); };
}
}  // namespace

TEST_F(AIMatch, TerrainTermsByTheCellsTerrain) {
    // Declared first so that the rows exist before a terrain is made and stay until the loop is
    // over.
    TempDataFolder data;  // terrains read their rows
    AIEnemy enemy("T_Hero", 12, testcards::registry());
    start(enemy);
    auto lk = game->lock();
    ServerGrid* cell = game->board->getGrid(2, 2, false);
    // The cell's own test terrain is neither harmful, helpful nor silencing.
    EXPECT_EQ(PowerCalculate::EnvironmentPiority(cell), 0.5f);
    EXPECT_EQ(PowerCalculate::SkillPiority(cell), 1.0f);
    // The fire land classes need their full names: with "using namespace server" the bare name
    // would fit both and not compile.
    const TerrainWorth rows[] = {
        {"SE_FireLand", terrain<::SE_FireLand>(), 0.0f, 1.0f},
        // The burning a card skill lays is as harmful as the fire land of terrain generation.
        {"server.SE_FireLand", terrain<server::SE_FireLand>(), 0.0f, 1.0f},
        {"SE_Shadow", terrain<SE_Shadow>(), 0.0f, 1.0f},
        {"SE_SwordShop", terrain<SE_SwordShop>(), 1.0f, 1.0f},
        {"SE_FireTree", terrain<SE_FireTree>(), 1.0f, 1.0f},
        {"SE_SlimeFarm", terrain<SE_SlimeFarm>(), 0.5f, 0.0f},
        {"SE_IcyTree", terrain<SE_IcyTree>(), 0.5f, 0.0f},
        {"SE_IcyMountain", terrain<SE_IcyMountain>(), 0.5f, 0.0f},
    };
    for (const auto& r : rows) {
        // Replaces the terrain of the row before, so each row is judged by its own terrain and
        // their order doesn't matter.
        cell->setEnvironment(r.make());
        EXPECT_EQ(PowerCalculate::EnvironmentPiority(cell), r.environment) << r.name;
        EXPECT_EQ(PowerCalculate::SkillPiority(cell), r.skill) << r.name;
    }
}
