#pragma once
// A small match for tests of the game's card classes: side P1 is a scripted person (its client's
// received texts are kept), side P2 a quiet computer-side player that places nothing; both decks are
// three II_DaKuaiTou; every cell of both sides carries a plain terrain; the shipped databases are open; the
// match has loaded and stands in round 1's preparation with 1 coin each. Nothing is placed; cells are placed
// on directly.
//
//   numbers("I_ShiXiSheng").Health = 4;          // rows of cards made from now on
//   Minor* a = place(true, "I_ShiXiSheng", 1, 1); // free, on P1's cell (1, 1), listeners registered
//   draws().then(2);                              // the next draw of a card rule answers 2
//   a->C_useSkill();  or  a->action();  or  fight();
//   EXPECT_TRUE(saw("Minor|type:affect,uuid:" + a->getUniqueId()));
//
// Card numbers come from the fixture's own rows (power 1, health 10, cooldown -1, level 1, group 1,
// skill type "Cycle" unless a test sets them), so tests do not follow the shipped content's tuning.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MatchHarness.h"
#include "data/TempDataFolder.h"
#include "server/CardRows.h"
#include "server/GameController.h"
#include "server/Minor.h"
#include "server/cards/CardDraws.h"

namespace cardtest {

// Its operations are public so that tables of cases (CaseTable.h) can drive it from outside.
class CardMatch : public ::testing::Test {
  public:
    void SetUp() override;
    void TearDown() override;
    // Each side's deck (override for other decks).
    virtual std::vector<std::string> deckOf(bool red) const {
        return {"II_DaKuaiTou", "II_DaKuaiTou", "II_DaKuaiTou"};
    }

    // --- Numbers: the row from which every later card of the class is made ---
    server::CardRow& numbers(const std::string& cls);
    // Short form: power, health, cooldown (-1: no skill), skill type.
    void stats(const std::string& cls, int power, int health, int cooldown = -1,
               const std::string& skillType = "Cycle");

    // --- Cards ---
    // A new card of the class for that side, placed at no cost on its cell (x, y).
    server::Minor* place(bool red, const std::string& cls, int x, int y);
    template <class T>
    T* place(bool red, const std::string& cls, int x, int y) {
        auto* m = dynamic_cast<T*>(place(red, cls, x, y));
        EXPECT_NE(m, nullptr) << cls;
        return m;
    }
    // A new card of the class in that side's deck (not placed).
    server::Minor* inDeck(bool red, const std::string& cls);
    // Makes a card of the class that side's hero (as a level pack does) and returns it.
    server::Minor* hero(bool red, const std::string& cls);
    // The side's "skill" request as its client sends it (target by id, or none); true when it counted.
    bool useHero(bool red, server::Minor* target = nullptr);
    bool useHero(bool red, const std::string& targetId);
    int heroUses(bool red) const;

    // --- Fights ---
    // The fight start (before and after) and end (before and after) events, without the fight loop.
    void fightStart();
    void fightFinish(int winner);
    // A whole fight by the fight loop (the next round follows unless the game ends).
    void fight();

    // --- Draws: scripted values for the card rules' draws of this match (cards' and board's sources) ---
    server::CardDraws::Script& draws() { return *script_; }
    // Which of those two sources a rule draws from when nothing is scripted: runs the rule and answers
    // "cards", "board", "both" or "none".
    std::string sourcesDrawnBy(const std::function<void()>& rule);

    // --- Coins ---
    int coins(bool red) const;
    void setCoins(bool red, int amount);

    // --- What P1's client received ---
    std::vector<std::string>& got() { return h_->c1->received; }
    void clearGot() { got().clear(); }
    // Whether a received message contains the pattern's identity and entries ("Minor|type:heal,count:2").
    bool saw(const std::string& pattern);
    int count(const std::string& pattern);
    // The target list of the last "affect" the card sent, or "<none>".
    std::string lastAffect(const server::Minor* card);

    server::GameController* g = nullptr;
    std::shared_ptr<harness::ScriptedBot> bot;  // side P2, quiet: never places or fights

  private:
    void run();
    // The shipped databases, for the terrain classes that card rules build (they read their rows).
    std::unique_ptr<TempDataFolder> data_;
    std::unique_ptr<harness::MatchHarness> h_;  // its clock, task runner and P1 client
    // Rows a test may edit between cards.
    struct FixtureRows final : server::CardRows {
        std::optional<server::CardRow> row(int chessId) const override {
            auto it = rows.find(chessId);
            if (it == rows.end()) return std::nullopt;
            return it->second;
        }
        std::map<int, server::CardRow> rows;
    };
    std::shared_ptr<FixtureRows> rows_;
    std::shared_ptr<server::GameController> game_;
    std::unique_ptr<server::CardDraws::Script> script_;
};

// Damage of 1..n to a card from no card (type Buff), as a burning or a terrain would deal it.
inline void hurt(server::Minor* m, int n) {
    m->Damage(nullptr, server::DamageType::Buff, n);
}

// The tier of a card class by its prefix (I_ to V_), 0 for a hero or a story card.
int tierOf(const std::string& cls);

// Terrain rows of the fixture's catalogue: group 1 "TestPlain", "TestMeadow"; group 2 "TestDune";
// group 3 "TestMarsh", "TestPlain"; each class is "SE_" + its name and gives no buff.
std::shared_ptr<server::TerrainCatalog> fixtureTerrain();

}  // namespace cardtest
