// The story battles that use the cards of tiers III to V and the story-level cards, played with the
// shipped rows: each level's computer opponent (deck, life and hero), its terrain group and its rules,
// against a scripted player with the level's fixed deck (chapter 1) or a plain deck of the collection
// by chapter 2 (later levels). Chapter 2 and Level 3-1 play their shipped level files with their real
// rule packs. Every battle must end, and the simple scripted player must win some of them, so that a
// person can win each level.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "MatchHarness.h"
#include "ShippedLevels.h"
#include "ShippedMatch.h"
#include "TestListeners.h"
#include "data/TempDataFolder.h"
#include "engine/Random.h"
#include "server/ActionController.h"
#include "server/CardRegistry.h"
#include "server/CardRows.h"
#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/GameLoader.h"
#include "server/GamePacks.h"
#include "server/GamingBoard.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGameDataManager.h"
#include "server/ServerGrid.h"
#include "server/terrain/TerrainRegistry.h"

namespace {

using namespace server;

// A level's rule pack as the tests build it: a terrain group and a set-up that may add rules.
class LevelPack final : public GamePacks {
  public:
    int group = 1;
    // Runs once the game is loaded and receives the pack itself, so that it can add rules to it.
    std::function<void(GameController&, LevelPack&)> setup;
    // Owns the listeners added by rule(). A shared_ptr<void> still destroys the object by its real
    // type, so listeners for different events fit in one vector. They stay registered as long as
    // they are held here.
    std::vector<std::shared_ptr<void>> rules;
    // Registers f for events of type T on this pack's match. It uses m_controller, so call it from
    // setup or later, once the pack belongs to a game.
    template <class T>
    void rule(int piority, std::function<void(T&)> f) {
        rules.push_back(std::make_shared<cardtest::OnEvent<T>>(m_controller, piority, std::move(f)));
    }
    void EnvironmentLoading() override { m_controller->board->generateRandomEnvironmentUsingHugeEnv(group); }
    void onGameLoaded() override {
        // A pack without a set-up is valid; calling an empty std::function would throw.
        if (setup) setup(*m_controller, *this);
    }
};

struct Level {
    const char* name;
    std::string opponentHero;
    int opponentLife;
    // Class names with their number of copies, passed on pair by pair to AIEnemy::addMinors.
    std::vector<std::pair<std::string, int>> opponentDeck;
    std::vector<std::string> playerDeck;  // empty: the collection deck below
    std::string playerHero;
    int group;
    int playerLife;
    // May be empty; the lives are set in either case.
    std::function<void(GameController&, LevelPack&)> rules;
};

// Calls f with the round number at the end of each fight. The listener keeps a plain pointer to
// the controller, so it must be dropped before the controller goes; play() does this by clearing
// the pack's rules.
void afterRounds(LevelPack& p, std::function<void(GameController&, int round)> f) {
    GameController* g = p.getGameController();
    p.rule<FightFinishEvent>(5, [g, f](FightFinishEvent& e) { f(*g, e.getRound()); });
}

// Builds the table on first use and returns the same one afterwards, so it is ready whenever the
// test suite is instantiated during start-up.
const std::vector<Level>& levels() {
    static const std::vector<Level> all = {
        {"Level1_3",
         "I_ShuangRenCiKe",
         3,
         {{"IV_AnYingLieShou", 1}},
         {"I_DiJieShiZhe", "The_Light", "The_Yue"},
         "The_Yue",
         1,
         4,
         [](GameController& g, LevelPack& p) {
             // Blue is the computer's side and red the player's, in the coin calls as in the
             // getIsRed() checks.
             g.coinManager->changeBlueCoin(5);
             p.rule<MinorIntoBoardEvent>(5, [](MinorIntoBoardEvent& e) {
                 // Each opponent card is made Safe as it enters the board, so a deadly hit leaves
                 // it at 1 health, as in the flame case with Safe(true).
                 if (!e.getMinor()->getIsRed()) e.getMinor()->Safe(true);
             });
         }},
        {"Level1_4",
         "II_DiaoLingFaShi",
         10,
         {{"I_FuZhouShangFan", 1},
          {"I_ShuangRenCiKe", 2},
          {"III_ZuZhouShi", 1},
          {"II_DiaoLingFaShi", 2},
          {"IV_AnYingLieShou", 2},
          {"III_WuDuWaWa", 1}},
         {"I_DiJieShiZhe", "I_DiJieShiZhe", "I_ShiXiMuShi", "II_GuangMingZhuiSuiZhe", "III_ZhengYiDiaoXiang",
          "The_Yue", "The_Light", "The_Elin"},
         "The_Light",
         4,
         10,
         [](GameController& g, LevelPack& p) {
             g.board->getGrid(1, 1, true)->setEnvironment(TerrainRegistry::getType("SE_LightMountain"));
             afterRounds(p, [](GameController& c, int r) {
                 // The opponent gains one extra coin after round 2 and one after round 4, and
                 // nothing after the others.
                 if (r == 2 || r == 4) c.coinManager->changeBlueCoin(1);
             });
         }},
        {"Level1_5",
         "II_DiaoLingFaShi",
         4,
         {{"Lv1_5_HeiAnFengBao", 1},
          {"I_ShuangRenCiKe", 2},
          {"II_DiaoLingFaShi", 2},
          {"II_LingHunShouJiZhe", 1},
          {"IV_AnYingLieShou", 2},
          {"III_WuDuWaWa", 2}},
         {"I_DiJieShiZhe", "I_DiJieShiZhe", "II_GuangMingZhuiSuiZhe", "III_ZhengYiDiaoXiang",
          "IV_XingYueXinShi", "IV_CaiJueZhe", "The_Yue", "The_Light", "The_Elin"},
         "The_Yue",
         3,
         15,
         [](GameController& g, LevelPack& p) {
             g.board->getGrid(2, 2, true)->setEnvironment(TerrainRegistry::getType("SE_Shelter"));
             afterRounds(p, [](GameController& c, int r) {
                 // The opponent loses 1 coin after round 1 and 2 after round 2, 3 in all.
                 if (r == 1) c.coinManager->changeBlueCoin(-1);
                 if (r == 2) c.coinManager->changeBlueCoin(-2);
             });
         }},
        {"Level1_6",
         "V_HeiAnZhuJiao",
         20,
         {{"Lv1_6_AnYingMoDian", 1},
          {"I_FuZhouShangFan", 1},
          {"I_ShuangRenCiKe", 2},
          {"II_DiaoLingFaShi", 3},
          {"III_WuDuWaWa", 1},
          {"V_HeiAnZhuJiao", 1}},
         {"Lv1_6_Elin", "The_Elin_YueGuangMoDian", "The_Elin_ShengGuangMoDian"},
         "Lv1_6_Elin",
         4,
         20,
         [](GameController&, LevelPack& p) {
             afterRounds(p, [](GameController& c, int r) {
                 // The opponent's deck gains one more of this card after each round. It starts
                 // with 1 copy, so 4 have been put in by the end of round 3, and long battles get
                 // harder.
                 c.minorPool->CreateCardIntoDeck(false, {"Lv1_6_AnYingMoDian"});
                 if (r <= 3) c.coinManager->changeRedCoin(5);  // the hero power the tutorial asks for
             });
         }},
    };
    return all;
}

// GoogleTest finds this by argument lookup and prints the level's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const Level& level, std::ostream* os) {
    *os << level.name;
}

constexpr int kSeeds = 24;
// A battle is given up when the player has seen more than this many round ends, so the 61st one
// stops it.
constexpr int kMaxRounds = 60;

struct Outcome {
    int wins = 0, rounds = 0, mostRounds = 0;
};

// One battle set-up: the opponent record and a new pack for each battle.
struct Battle {
    const char* name;
    // A factory and not a value, as is pack: a pack is tied to the controller and listeners of one
    // match and cannot serve the next seed.
    std::function<AIEnemy()> opponent;
    std::function<std::shared_ptr<GamePacks>()> pack;
    std::vector<std::string> playerDeck;
    std::string playerHero;
};

// Plays the battle once for each seed and adds up the results. It uses EXPECT and not ASSERT
// because ASSERT needs a function returning void; a failing seed is therefore reported and the
// remaining seeds still run.
Outcome play(const Battle& level, const cardtest::ShippedNumbers& numbers) {
    Outcome out;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        harness::Options o;
        o.seed = seed;
        o.againstBot = true;
        o.deck1 = level.playerDeck.empty() ? shipped::collectionDeck() : level.playerDeck;
        o.hero1 = level.playerHero;
        harness::MatchHarness h(o);
        auto pack = level.pack();
        cardtest::startShipped(h, numbers, pack, level.opponent(), 50'000'000);
        const std::string what = std::string(level.name) + " seed " + std::to_string(seed);
        EXPECT_TRUE(h.run([&] { return h.c1->finalSeen || h.c1->roundEnds > kMaxRounds; }, 2'000'000))
            << what;
        EXPECT_FALSE(h.clock->overran()) << what << ": a fight did not end";
        EXPECT_TRUE(h.c1->finalSeen) << what << ": no result after " << h.c1->roundEnds << " rounds";
        // These are the messages sent to the scripted player, so a win here is a win for the
        // person's side.
        for (const auto& m : h.c1->received)
            if (m.find("finalEnd:win") != std::string::npos) ++out.wins;
        out.rounds += h.c1->roundEnds;
        out.mostRounds = std::max(out.mostRounds, h.c1->roundEnds);
        // The close has to be processed by the run that follows, while the harness still exists.
        h.closeFrom(true);
        h.run();
        // Releases the listeners after the match has closed but before h is destroyed, since they
        // were registered on its controller. For a shipped pack the cast yields null and nothing
        // is cleared.
        if (auto* lp = dynamic_cast<LevelPack*>(pack.get())) lp->rules.clear();
    }
    return out;
}

// Turns a table row into a Battle. The lambdas refer to level instead of copying it, which holds
// because b is used up before this call returns.
Outcome play(const Level& level, const cardtest::ShippedNumbers& numbers) {
    Battle b{level.name,
             [&] {
                 AIEnemy opponent(level.opponentHero, level.opponentLife);
                 for (auto& [cls, copies] : level.opponentDeck) opponent.addMinors(cls, copies);
                 return opponent;
             },
             [&]() -> std::shared_ptr<GamePacks> {
                 auto pack = std::make_shared<LevelPack>();
                 pack->group = level.group;
                 pack->setup = [&](GameController& g, LevelPack& p) {
                     // The lives are set before the level's own rules run, so a rule that reads or
                     // changes them starts from the level's values.
                     p.setLife(false, level.opponentLife);
                     p.setLife(true, level.playerLife);
                     if (level.rules) level.rules(g, p);
                 };
                 return pack;
             },
             level.playerDeck, level.playerHero};
    return play(b, numbers);
}

void report(const char* name, const Outcome& o) {
    std::printf("%s: %d of %d won, %d rounds (at most %d)\n", name, o.wins, kSeeds, o.rounds, o.mostRounds);
}

class StoryLevels : public ::testing::TestWithParam<Level> {};

TEST_P(StoryLevels, EveryBattleEndsAndTheScriptedPlayerWinsSome) {
    TempDataFolder data;
    const cardtest::ShippedNumbers numbers;
    const Level& level = GetParam();
    const Outcome o = play(level, numbers);
    report(level.name, o);
    // 24 / 8 = 3, so a level with 2 wins fails. The seeds are fixed, which keeps the same battles
    // in each run.
    EXPECT_GE(o.wins, kSeeds / 8) << level.name << " is too hard for the scripted player";
}

// Parameter names may hold only letters, digits and underscores, hence the form Level1_3 in the
// table.
INSTANTIATE_TEST_SUITE_P(Cards, StoryLevels, ::testing::ValuesIn(levels()),
                         [](const ::testing::TestParamInfo<Level>& i) { return std::string(i.param.name); });

// The levels played from their shipped files with their real rule packs: the opponent record and the
// pack's terrain, lives, heroes, set-up and event rules.
class ShippedStoryLevels : public ::testing::TestWithParam<shipped::Level> {};

TEST_P(ShippedStoryLevels, EveryBattleEndsAndTheScriptedPlayerWinsSome) {
    TempDataFolder data;
    const cardtest::ShippedNumbers numbers;
    const shipped::Level& level = GetParam();
    // Loaded once and shared by all 24 battles through the captured d, while the opponent record
    // and the pack are made anew for each. The empty deck given below makes play() use the
    // collection deck.
    auto d = shipped::level(level.name);
    Battle b{level.name,
             [d] { return shipped::opponent(*d); },
             [d, &level] { return std::shared_ptr<GamePacks>(level.pack(d)); },
             {},
             "The_Light"};
    const Outcome o = play(b, numbers);
    report(level.name, o);
    EXPECT_GE(o.wins, kSeeds / 8) << level.name << " is too hard for the scripted player";
}

INSTANTIATE_TEST_SUITE_P(Packs, ShippedStoryLevels, ::testing::ValuesIn(shipped::chapterTwo()),
                         [](const ::testing::TestParamInfo<shipped::Level>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
