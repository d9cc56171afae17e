// The rule packs of chapter 2 and Level 3-1, with their shipped level files, in whole matches of the
// rules server (the shipped cards, rows and terrain, the level's computer opponent) on the server
// tests' harness, each over several seeds. The round rules are driven through the match's event bus
// with the events the fight loop raises.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MatchHarness.h"
#include "ShippedLevels.h"
#include "ShippedMatch.h"
#include "TestListeners.h"
#include "data/TempDataFolder.h"
#include "server/ActionController.h"
#include "server/ActionEventHandler.h"
#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGameDataManager.h"
#include "server/ServerGrid.h"
#include "server/SmallEnvironment.h"
#include "server/ai/AIEnemy.h"
#include "server/terrain/TerrainRegistry.h"
#include "story/levels/Dungeons.h"
#include "story/levels/Level2_1.h"
#include "story/levels/Level2_2.h"
#include "story/levels/Level2_3.h"
#include "story/levels/Level2_4.h"
#include "story/levels/Level2_5.h"
#include "story/levels/Level2_6.h"
#include "story/levels/Level2_7.h"
#include "story/levels/Level2_8.h"
#include "story/levels/Level3_1.h"

namespace {

using server::GameController;
using server::Minor;
using server::ServerGrid;
using server::SmallEnvironment;

const uint64_t kSeeds[] = {3, 8, 21};

// The level's pack, with the terrain its group laid before the set-up ran (the player's cells, in
// the board's order).
class Recorded final : public server::GamePacks {
  public:
    explicit Recorded(std::shared_ptr<StoryPack> p) : pack(std::move(p)) {}
    void EnvironmentLoading() override {
        pack->SetGameController(m_controller);
        pack->EnvironmentLoading();
    }
    void onGameLoaded() override {
        for (ServerGrid* c : m_controller->board->getOneSideGirds(true))
            laid.push_back(c->getEnvironment()->className());
        pack->onGameLoaded();
    }
    std::shared_ptr<StoryPack> pack;
    std::vector<std::string> laid;
};

class ChapterTwoPacks : public ::testing::TestWithParam<uint64_t> {
  protected:
    // A match of the parameter's seed against the computer, the player with the starter collection's
    // deck, every request left to the test.
    void makeHarness() {
        harness::Options o;
        o.seed = GetParam();
        o.againstBot = true;
        o.deck1 = shipped::collectionDeck();
        h = std::make_unique<harness::MatchHarness>(o);
        h->c1->autoPlay = false;
    }
    template <class Level>
    typename Level::Pack& start() {
        auto level = shipped::level(Level::kName);
        auto pack = std::make_shared<typename Level::Pack>(level);
        recorded = std::make_shared<Recorded>(pack);
        makeHarness();
        cardtest::startShipped(*h, numbers, recorded, shipped::opponent(*level), 50'000'000);
        EXPECT_TRUE(h->run([&] { return h->game->isGameStarted(); }));
        g = h->game.get();
        return *pack;
    }
    // Runs the check on a fresh match of each of two levels (second: the second one).
    template <class A, class B>
    void forBoth(const std::function<void(bool second)>& check) {
        for (bool second : {false, true}) {
            SCOPED_TRACE(second ? B::kName : A::kName);
            if (second) {
                TearDown();
                start<B>();
            } else {
                start<A>();
            }
            check(second);
        }
    }
    void TearDown() override {
        if (h) {
            h->closeFrom(true);
            h->run();
        }
    }
    // Puts the side's first card still in its deck (of that class, when one is named) on the side's
    // first empty cell.
    Minor* place(bool p1, const std::string& cls = "") {
        ServerGrid* cell = nullptr;
        for (ServerGrid* c : g->board->getOneSideGirds(p1))
            if (!cell && !c->getMinor()) cell = c;
        for (Minor* m : g->minorPool->getDeck(p1)) {
            if (m->GetMinorStatus() != server::MinorStatus::Deck || !cell) continue;
            if (!cls.empty() && m->A_name() != cls) continue;
            cell->enable();
            g->coinManager->changeCoin(p1, m->getLevel());
            EXPECT_TRUE(cell->setMinor(m));
            return m;
        }
        ADD_FAILURE() << "no card or cell left";
        return nullptr;
    }
    // Kills a card outright (and without the extra turn of a fight's first death).
    void kill(Minor* m) {
        g->actionController->setFirstDeathActioned();
        m->Damage(nullptr, server::DamageType::Skill, 1000);
    }
    // The two halves of one event on the match's bus, as the fight loop raises it.
    template <class E>
    void raise(E e) {
        auto lk = g->lock();
        g->handler->callEvent(e, false);
        g->handler->callEvent(e, true);
    }
    void fightFinish(int round) { raise(server::FightFinishEvent(round, 0)); }
    int sent(const std::string& pattern) {
        const Message p(pattern);
        int n = 0;
        for (const std::string& t : h->c1->received) n += Message(t).Contains(p);
        return n;
    }
    std::vector<SmallEnvironment*> terrain(bool p1) const {
        std::vector<SmallEnvironment*> out;
        for (ServerGrid* c : p1 ? g->board->getOneSideGirds(true) : g->board->getAllGirds())
            out.push_back(c->getEnvironment());
        return out;
    }

    TempDataFolder data;
    const cardtest::ShippedNumbers numbers;
    std::shared_ptr<Recorded> recorded;
    std::unique_ptr<harness::MatchHarness> h;
    GameController* g = nullptr;
};

TEST_P(ChapterTwoPacks, Level2_1TheEscortStandsOnAnOpenCellAndTakesNoRequest) {
    auto& pack = start<Level2_1>();
    Minor* xun = pack.xun();
    ASSERT_NE(xun, nullptr);
    EXPECT_EQ(xun->A_name(), "The_Xun");
    EXPECT_EQ(g->board->getGrid(2, 1, true)->getMinor(), xun);
    EXPECT_EQ(g->minorPool->getMinor(xun->getUniqueId()), xun);
    for (bool red : {true, false}) EXPECT_TRUE(g->board->getGrid(2, 1, red)->getIsEnabled()) << red;
    EXPECT_EQ(g->dataManager->getHealth(true), 20);
    EXPECT_EQ(g->dataManager->getHealth(false), 20);

    // The player tries every request the battle screen can send about it.
    xun->Damage(nullptr, server::DamageType::Skill, 2);
    const int coins = g->coinManager->getRedCoin(), health = xun->getcurrentHealth();
    g->board->getGrid(1, 1, true)->enable();
    const std::string id = xun->getUniqueId();
    for (const std::string& r : {"Minor|type:Heal,uuid:" + id, "Minor|type:Safe,uuid:" + id,
                                 "Minor|type:Sell,uuid:" + id, "Attach|x:1,y:1,uuid:" + id})
        h->c1->player->onBytes(r + "$");
    Minor* other = place(true);
    h->c1->player->onBytes("Attach|x:2,y:1,uuid:" + other->getUniqueId() + "$");  // a swap
    EXPECT_EQ(g->board->getGrid(2, 1, true)->getMinor(), xun);
    EXPECT_EQ(other->getOnGrid(), g->board->getGrid(1, 1, true));
    EXPECT_EQ(xun->getcurrentHealth(), health);
    EXPECT_FALSE(xun->getIsProtected());
    EXPECT_EQ(g->coinManager->getRedCoin(), coins);
}

TEST_P(ChapterTwoPacks, Level2_1TheEscortsDeathInAFightLosesTheBattle) {
    auto& pack = start<Level2_1>();
    Minor* xun = pack.xun();
    cardtest::OnEvent<server::FightStartEvent> strike(g, -4, [&](server::FightStartEvent&) { kill(xun); });
    h->c1->player->onBytes("Controller|type:startFight$");
    ASSERT_TRUE(h->run([&] { return h->c1->finalSeen; }));
    EXPECT_LE(g->dataManager->getHealth(true), 0);
    EXPECT_EQ(sent("Controller|type:roundEnd,value:lose,finalEnd:lose"), 1);
    EXPECT_EQ(h->c1->roundEnds, 1);
}

// The death bounty of 2-1 and 2-3: the opponent's dying cards pay it 1 coin each, the player's pay
// nobody, and (2-1) the player's other cards' deaths cost nothing.
TEST_P(ChapterTwoPacks, TheBountyPaysTheOpponentForItsOwnDeadOnly) {
    forBoth<Level2_1, Level2_3>([&](bool) {
        // On terrain without effect, so no terrain's rule pays for a death.
        for (ServerGrid* c : g->board->getAllGirds())
            c->setEnvironment(server::TerrainRegistry::getType("SE_NormalMountain"));
        Minor* mine = place(true, "I_ShiXiMuShi");  // no rule of its own pays coins
        Minor* foe1 = place(false);
        Minor* foe2 = place(false);
        const int red = g->coinManager->getRedCoin(), blue = g->coinManager->getBlueCoin();
        kill(mine);
        EXPECT_EQ(g->coinManager->getRedCoin(), red);
        EXPECT_EQ(g->coinManager->getBlueCoin(), blue);
        EXPECT_EQ(g->dataManager->getHealth(true), 20);
        kill(foe1);
        kill(foe2);
        EXPECT_EQ(g->coinManager->getBlueCoin(), blue + 2);
        EXPECT_EQ(g->coinManager->getRedCoin(), red);
    });
}

TEST_P(ChapterTwoPacks, Level2_2TwoYanBaoJoinThePlayersDeckAtRoundTwosFightStartOnly) {
    start<Level2_2>();
    EXPECT_EQ(g->dataManager->getHealth(false), 1);
    EXPECT_EQ(g->dataManager->getUser(false), "III_HuoYanWuNv");
    auto yanBao = [&] {
        int n = 0;
        for (Minor* m : g->minorPool->getDeck(true)) n += m->A_name() == "V_YanBao";
        return n;
    };
    const int before = yanBao();
    std::vector<int> added;
    for (int round = 1; round <= 4; ++round) {
        raise(server::FightStartEvent(round));
        added.push_back(yanBao() - before);
    }
    EXPECT_EQ(added, (std::vector<int>{0, 2, 2, 2}));
}

TEST_P(ChapterTwoPacks, Level2_5BurnsThreeDrawnCellsAfterEveryFightFromRoundTwo) {
    start<Level2_5>();
    std::vector<std::vector<SmallEnvironment*>> after;
    std::vector<int> laid;
    for (int round = 1; round <= 4; ++round) {
        const auto before = terrain(false);
        const int sentBefore = sent("env|type:createenvironment");
        fightFinish(round);
        laid.push_back(sent("env|type:createenvironment") - sentBefore);
        const auto now = terrain(false);
        int changed = 0;
        for (size_t i = 0; i < now.size(); ++i) {
            if (now[i] == before[i]) continue;
            ++changed;
            EXPECT_EQ(now[i]->className(), "SE_FireLand");
        }
        EXPECT_GE(changed, round < 2 ? 0 : 1);
        EXPECT_LE(changed, round < 2 ? 0 : 3);
    }
    EXPECT_EQ(laid, (std::vector<int>{0, 3, 3, 3}));  // one new terrain object per draw
}

TEST_P(ChapterTwoPacks, Level2_5SameSeedSameFire) {
    auto burnt = [&] {
        start<Level2_5>();
        std::vector<std::string> out;
        for (int round = 2; round <= 3; ++round) {
            const auto before = terrain(false);
            fightFinish(round);
            const auto now = terrain(false);
            for (size_t i = 0; i < now.size(); ++i)
                if (now[i] != before[i]) out.push_back(std::to_string(round) + ":" + std::to_string(i));
        }
        TearDown();
        h.reset();
        return out;
    };
    EXPECT_EQ(burnt(), burnt());
}

TEST_P(ChapterTwoPacks, Level2_6BurnsThePlayersSideAndRestoresOneCellARoundInTheLaidOrder) {
    auto& pack = start<Level2_6>();
    EXPECT_EQ(g->dataManager->getUser(false), "III_HuoYanWuNv");
    for (SmallEnvironment* t : terrain(true)) EXPECT_EQ(t->className(), "SE_FireLand");
    const std::vector<std::string> laid = recorded->laid;  // (1, 1) first
    ASSERT_EQ(laid.size(), 9u);
    std::vector<std::string> restored;
    std::vector<int> perRound;
    for (int round = 1; round <= 12; ++round) {
        const auto before = terrain(true);
        fightFinish(round);
        const auto now = terrain(true);
        int changed = 0;
        for (size_t i = 0; i < now.size(); ++i) {
            if (now[i] == before[i]) continue;
            ++changed;
            restored.push_back(now[i]->className());
        }
        perRound.push_back(changed);
    }
    EXPECT_EQ(perRound, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(restored, laid);  // the first restored cell, wherever it is, gets (1, 1)'s terrain
    EXPECT_TRUE(pack.burning().empty());
    EXPECT_TRUE(pack.originEnv().empty());
}

TEST_P(ChapterTwoPacks, Levels2_7And2_8PayTheOpponentACoinAfterLateFights) {
    forBoth<Level2_7, Level2_8>([&](bool second) {
        std::vector<int> paid;
        for (int round = 1; round <= 6; ++round) {
            int blue = 0;
            cardtest::OnEvent<server::FightFinishEvent> first(
                g, 5, [&](server::FightFinishEvent&) { blue = g->coinManager->getBlueCoin(); });
            fightFinish(round);
            paid.push_back(g->coinManager->getBlueCoin() - blue);
        }
        EXPECT_EQ(paid, second ? (std::vector<int>{0, 0, 0, 1, 1, 1}) : (std::vector<int>{0, 0, 1, 1, 1, 1}));
    });
}

// 2-4 and 3-1 set only the heroes and lives; no rule acts after a fight or on a death.
TEST_P(ChapterTwoPacks, Levels2_4And3_1HaveNoEventRule) {
    forBoth<Level2_4, Level3_1>([&](bool second) {
        EXPECT_EQ(g->dataManager->getHealth(true), 20);
        EXPECT_EQ(g->dataManager->getHealth(false), 20);
        if (!second) {
            EXPECT_EQ(g->dataManager->getUser(false), "III_HuoYanWuNv");
        }
        const auto before = terrain(false);
        const int blue = g->coinManager->getBlueCoin();
        kill(place(false));
        for (int round = 1; round <= 5; ++round) fightFinish(round);
        EXPECT_EQ(g->coinManager->getBlueCoin(), blue);
        EXPECT_EQ(terrain(false), before);
    });
}

// The travel encounters' packs: terrain group 2 on both sides alike, then the row's lives (an opponent
// without one keeps its record's).
TEST_P(ChapterTwoPacks, EncounterPacksLayGroupTwoAndSetTheirLives) {
    for (const char* name : {"Dungeon1_1", "Dungeon2_1"}) {
        SCOPED_TRACE(name);
        TearDown();
        const EncounterData& row = encounterData(name);
        makeHarness();
        server::AIEnemy enemy(row.hero, row.life);
        for (auto& [c, n] : row.cards) enemy.addMinors(c, n);
        cardtest::startShipped(*h, numbers, std::make_shared<Dungeon1_1::Pack1_1>(row), enemy, 50'000'000);
        ASSERT_TRUE(h->run([&] { return h->game->isGameStarted(); }));
        g = h->game.get();
        EXPECT_EQ(g->dataManager->getHealth(true), row.playerLife);
        EXPECT_EQ(g->dataManager->getHealth(false), row.opponentLife ? row.opponentLife : row.life);
        const auto cells = terrain(false);
        for (size_t i = 0; i < 9; ++i) EXPECT_EQ(cells[i]->className(), cells[i + 9]->className()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChapterTwoPacks, ::testing::ValuesIn(kSeeds));

}  // namespace
