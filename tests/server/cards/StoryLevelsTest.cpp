// The story battles of chapters 2 and 3, which use the cards of tiers III to V and the story-level
// cards, played with the shipped rows: each level's computer opponent (deck, life and hero), its terrain
// group and its rules, against a scripted player with a plain deck of the collection by chapter 2. Every
// battle must end, and the simple scripted player must win some of them, so that a person can win each
// level. (Chapter 1's battles, with their fixed decks and real rule packs, are played by the tutorial
// walk of the story's tests.)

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
    std::function<void(GameController&, LevelPack&)> setup;
    std::vector<std::shared_ptr<void>> rules;
    template <class T>
    void rule(int piority, std::function<void(T&)> f) {
        rules.push_back(std::make_shared<cardtest::OnEvent<T>>(m_controller, piority, std::move(f)));
    }
    void EnvironmentLoading() override { m_controller->board->generateRandomEnvironmentUsingHugeEnv(group); }
    void onGameLoaded() override {
        if (setup) setup(*m_controller, *this);
    }
};

struct Level {
    const char* name;
    std::string opponentHero;
    int opponentLife;
    std::vector<std::pair<std::string, int>> opponentDeck;
    std::vector<std::string> playerDeck;  // empty: the collection deck below
    std::string playerHero;
    int group;
    int playerLife;
    std::function<void(GameController&, LevelPack&)> rules;
};

// What a player owns by chapter 2 (starting cards and chapter 1's rewards), as a plain deck.
const std::vector<std::string> kCollectionDeck = {
    "IV_XingYueXinShi",
    "III_ZhengYiDiaoXiang",
    "The_Elin",
    "The_Light",
    "The_Yue",
    "II_GuangMingZhuiSuiZhe",
    "II_GuangMingZhuiSuiZhe",
    "II_ShengTanJiSi",
    "II_LianJinShuShi",
    "II_HuoYanZaShuaZhe",
    "II_HuDunJiQiRen",
    "II_DiaoLingFaShi",
    "II_DaKuaiTou",
    "II_DaKuaiTou",
    "I_DiJieShiZhe",
    "I_DiJieShiZhe",
    "I_ShiXiMuShi",
    "I_ShiXiMuShi",
    "I_ShiXiSheng",
    "I_ShiXiSheng",
    "I_ShuangRenCiKe",
    "I_ShuangRenCiKe",
    "I_JinGuLingHun",
    "I_JinGuLingHun",
};

void afterRounds(LevelPack& p, std::function<void(GameController&, int round)> f) {
    GameController* g = p.getGameController();
    p.rule<FightFinishEvent>(5, [g, f](FightFinishEvent& e) { f(*g, e.getRound()); });
}

const std::vector<Level>& levels() {
    static const std::vector<Level> all = {
        {"Level2_1",
         "III_HuoYanWuNv",
         20,
         {{"III_HuoYanWuNv", 2},
          {"I_HuoHuaFaZhang", 2},
          {"II_HuoYanZaShuaZhe", 2},
          {"V_YanBao", 1},
          {"II_LaoXueJiu", 1},
          {"IV_FengHuangQiShi", 1}},
         {},
         "The_Light",
         2,
         20,
         [](GameController& g, LevelPack& p) {
             g.board->enableGrid(2, 1);
             Minor* xun = g.minorPool->summonSpecificCard("The_Xun", true);
             g.board->getGrid(2, 1, true)->setMinor(xun);
             GameController* c = &g;
             p.rule<MinorDeathEvent>(5, [c, xun](MinorDeathEvent& e) {
                 if (!e.getMinor()->getIsRed()) c->coinManager->changeBlueCoin(1);
                 if (e.getMinor() == xun) {
                     c->dataManager->setHealth(true, 0);
                     c->actionController->set_winner(false, 4);
                 }
             });
         }},
        {"Level2_2",
         "Lv2_2_NengLiangFengBao",
         1,
         {{"Lv2_2_NengLiangFengBao", 1}},
         {},
         "The_Light",
         2,
         20,
         [](GameController& g, LevelPack& p) {
             g.dataManager->setUser(false, "III_HuoYanWuNv");
             GameController* c = &g;
             p.rule<FightStartEvent>(5, [c](FightStartEvent& e) {
                 if (e.getRound() == 2) c->minorPool->CreateCardIntoDeck(true, {"V_YanBao", "V_YanBao"});
             });
         }},
        {"Level2_3",
         "II_DiaoLingFaShi",
         20,
         {{"I_DiJieShiZhe", 1},
          {"I_ShuangRenCiKe", 2},
          {"II_ShengTanJiSi", 2},
          {"II_HuoYanZaShuaZhe", 1},
          {"III_ZhengYiDiaoXiang", 2},
          {"III_HuoYanWuNv", 1},
          {"IV_FengHuangQiShi", 1},
          {"IV_AnYingLieShou", 2},
          {"V_YanBao", 1}},
         {},
         "The_Light",
         5,
         20,
         [](GameController& g, LevelPack& p) {
             g.dataManager->setUser(false, "III_HuoYanWuNv");
             GameController* c = &g;
             p.rule<MinorDeathEvent>(5, [c](MinorDeathEvent& e) {
                 if (!e.getMinor()->getIsRed()) c->coinManager->changeBlueCoin(1);
             });
         }},
        {"Level2_4",
         "Lv2_4_ShuiJiaoDeShouWei",
         20,
         {{"Lv2_4_HuoYanHeXin", 1},
          {"Lv2_4_ShuiJiaoDeShouWei", 1},
          {"III_HuoYanWuNv", 2},
          {"Lv2_6_FuChouLieYan", 2},
          {"II_HuoYanZaShuaZhe", 2},
          {"IV_HuoZhiJingLing", 2},
          {"IV_FengHuangQiShi", 1},
          {"V_FengHuangZhiShen", 2},
          {"V_YanBao", 1}},
         {},
         "The_Light",
         5,
         20,
         [](GameController& g, LevelPack&) { g.dataManager->setUser(false, "III_HuoYanWuNv"); }},
        {"Level2_5",
         "III_HuoYanShenPanGuan",
         20,
         {{"III_HuoYanWuNv", 2},
          {"II_HuoYanZaShuaZhe", 2},
          {"IV_HuoZhiJingLing", 2},
          {"III_HuoYanShenPanGuan", 1},
          {"IV_FengHuangQiShi", 1},
          {"V_FengHuangZhiShen", 2},
          {"V_YanBao", 1}},
         {},
         "The_Light",
         5,
         20,
         [](GameController& g, LevelPack& p) {
             auto rd = std::make_shared<engine::Random>(25);
             GameController* c = &g;
             p.rules.push_back(rd);
             p.rule<FightFinishEvent>(-2, [c, rd](FightFinishEvent& e) {
                 if (e.getRound() < 2) return;
                 auto cells = c->board->getAllGirds();
                 for (int i = 0; i < 3; ++i)
                     cells[static_cast<size_t>(rd->Next(18))]->setEnvironment(
                         TerrainRegistry::getType("SE_FireLand"));
             });
         }},
        {"Level2_6",
         "Lv2_6_FuChouLieYan",
         20,
         {{"Lv2_6_WuJinLieYan", 3},
          {"Lv2_6_LingHunLieYan", 3},
          {"Lv2_6_FuChouLieYan", 3},
          {"IV_HuoZhiJingLing", 3},
          {"V_FengHuangZhiShen", 3}},
         {},
         "The_Light",
         5,
         20,
         [](GameController& g, LevelPack& p) {
             g.dataManager->setUser(false, "III_HuoYanWuNv");
             auto left = std::make_shared<std::vector<ServerGrid*>>(g.board->getOneSideGirds(true));
             auto names = std::make_shared<std::vector<std::string>>();
             for (ServerGrid* cell : *left) {
                 names->push_back(cell->getEnvironment()->className());
                 cell->setEnvironment(TerrainRegistry::getType("SE_FireLand"));
             }
             auto rd = std::make_shared<engine::Random>(26);
             p.rules.push_back(rd);
             p.rule<FightFinishEvent>(5, [left, names, rd](FightFinishEvent& e) {
                 if (e.getRound() <= 1 || left->empty()) return;
                 const size_t i = static_cast<size_t>(rd->Next(static_cast<int>(left->size())));
                 ServerGrid* cell = (*left)[i];
                 left->erase(left->begin() + static_cast<long>(i));
                 cell->setEnvironment(TerrainRegistry::getType(names->front()));
                 names->erase(names->begin());
             });
         }},
        {"Level2_7",
         "The_Nancy",
         20,
         {{"I_DiJieShiZhe", 3},
          {"I_FuZhouShangFan", 3},
          {"I_JinGuLingHun", 3},
          {"I_ShuangRenCiKe", 2},
          {"II_LianJinShuShi", 3},
          {"II_LingHunShouJiZhe", 2},
          {"II_HuDunJiQiRen", 2},
          {"III_ZhengYiDiaoXiang", 1},
          {"III_ShiKongZhanShi", 1},
          {"The_Nancy", 1}},
         {},
         "The_Light",
         2,
         20,
         [](GameController&, LevelPack& p) {
             afterRounds(p, [](GameController& c, int r) {
                 if (r > 2) c.coinManager->changeBlueCoin(1);
             });
         }},
        {"Level2_8",
         "IV_AnYingLieShou",
         20,
         {{"Lv2_8_HeiAnFengYin", 1},
          {"I_FuZhouShangFan", 2},
          {"I_ShuangRenCiKe", 2},
          {"II_DiaoLingFaShi", 2},
          {"III_AnYingGuanChaZhe", 2},
          {"III_WuDuWaWa", 2},
          {"IV_AnYingLieShou", 2},
          {"I_JinGuLingHun", 2},
          {"V_HeiAnZhuJiao", 1}},
         {},
         "The_Light",
         2,
         20,
         [](GameController&, LevelPack& p) {
             afterRounds(p, [](GameController& c, int r) {
                 if (r > 3) c.coinManager->changeBlueCoin(1);
             });
         }},
        {"Level3_1",
         "III_HuoYanWuNv",
         20,
         {{"I_FuZhouShangFan", 2},
          {"II_LianJinShuShi", 2},
          {"II_LingHunShouJiZhe", 1},
          {"III_AnYingGuanChaZhe", 2},
          {"III_WuDuWaWa", 1},
          {"III_ZuZhouShi", 2},
          {"IV_LingHunShuFuZhe", 1}},
         {},
         "The_Light",
         6,
         20,
         nullptr},
    };
    return all;
}

void PrintTo(const Level& level, std::ostream* os) {
    *os << level.name;
}

constexpr int kSeeds = 24;
constexpr int kMaxRounds = 60;

struct Outcome {
    int wins = 0, rounds = 0, mostRounds = 0;
};

Outcome play(const Level& level, const cardtest::ShippedNumbers& numbers) {
    Outcome out;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        harness::Options o;
        o.seed = seed;
        o.againstBot = true;
        o.deck1 = level.playerDeck.empty() ? kCollectionDeck : level.playerDeck;
        o.hero1 = level.playerHero;
        AIEnemy opponent(level.opponentHero, level.opponentLife);
        for (auto& [cls, copies] : level.opponentDeck) opponent.addMinors(cls, copies);
        harness::MatchHarness h(o);
        auto pack = std::make_shared<LevelPack>();
        pack->group = level.group;
        pack->setup = [&](GameController& g, LevelPack& p) {
            p.setLife(false, level.opponentLife);
            p.setLife(true, level.playerLife);
            if (level.rules) level.rules(g, p);
        };
        cardtest::startShipped(h, numbers, pack, opponent, 50'000'000);
        const std::string what = std::string(level.name) + " seed " + std::to_string(seed);
        EXPECT_TRUE(h.run([&] { return h.c1->finalSeen || h.c1->roundEnds > kMaxRounds; }, 2'000'000))
            << what;
        EXPECT_FALSE(h.clock->overran()) << what << ": a fight did not end";
        EXPECT_TRUE(h.c1->finalSeen) << what << ": no result after " << h.c1->roundEnds << " rounds";
        for (const auto& m : h.c1->received)
            if (m.find("finalEnd:win") != std::string::npos) ++out.wins;
        out.rounds += h.c1->roundEnds;
        out.mostRounds = std::max(out.mostRounds, h.c1->roundEnds);
        h.closeFrom(true);
        h.run();
        pack->rules.clear();
    }
    return out;
}

class StoryLevels : public ::testing::TestWithParam<Level> {};

TEST_P(StoryLevels, EveryBattleEndsAndTheScriptedPlayerWinsSome) {
    TempDataFolder data;
    const cardtest::ShippedNumbers numbers;
    const Level& level = GetParam();
    const Outcome o = play(level, numbers);
    std::printf("%s: %d of %d won, %d rounds (at most %d)\n", level.name, o.wins, kSeeds, o.rounds,
                o.mostRounds);
    EXPECT_GE(o.wins, kSeeds / 8) << level.name << " is too hard for the scripted player";
}

INSTANTIATE_TEST_SUITE_P(Cards, StoryLevels, ::testing::ValuesIn(levels()),
                         [](const ::testing::TestParamInfo<Level>& i) { return std::string(i.param.name); });

}  // namespace
