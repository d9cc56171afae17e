// What cards and heroes do at fight start and end, terrain laid by cards, and whole fights decided
// by the win priorities.

#include "CaseTable.h"
#include "TestListeners.h"
#include "server/ActionController.h"
#include "server/BasePlayer.h"
#include "server/GamingBoard.h"
#include "server/ServerGrid.h"
#include "server/terrain/server/SE_FireLand.h"

namespace {

using cardtest::CardMatch;
using cardtest::Case;
using namespace server;

bool burning(ServerGrid* cell) {
    return dynamic_cast<server::SE_FireLand*>(cell->getEnvironment()) != nullptr;
}
int burningCells(CardMatch& t, bool red) {
    int n = 0;
    for (ServerGrid* c : t.g->board->getOneSideGirds(red)) n += burning(c);
    return n;
}

const Case kFightEvents[] = {
    {"EnvoyStrengthensADrawnAllyForTheFight",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 2, 10);
         Minor* envoy = t.place(true, "I_DiJieShiZhe", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         t.draws().then(1);
         t.fightStart();
         EXPECT_EQ(t.lastAffect(envoy), ally->getUniqueId());
         EXPECT_EQ(ally->getcurrentPower(), 3);
         EXPECT_EQ(ally->getmaxHealth(), 11);
         t.fightFinish(0);
         EXPECT_EQ(ally->getcurrentPower(), 2);
         EXPECT_EQ(ally->getmaxHealth(), 10);
     }},
    {"EnvoyLeavesTheBusWhenDestroyed",
     [](CardMatch& t) {
         Minor* envoy = t.place(true, "I_DiJieShiZhe", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         envoy->destroy();
         t.fightStart();
         EXPECT_EQ(ally->getcurrentPower(), 1);
     }},
    {"EnvoyHeroStrengthensAnAllyForGoodEvenAfterADraw",
     [](CardMatch& t) {
         t.hero(true, "I_DiJieShiZhe");
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         t.clearGot();
         t.fightFinish(0);
         EXPECT_EQ(ally->getcurrentPower(), 2);
         EXPECT_EQ(ally->getmaxHealth(), 11);
         t.fightFinish(-1);
         EXPECT_EQ(ally->getcurrentPower(), 3);  // kept, and merged with the first
         EXPECT_EQ(t.count("Minor|type:affect"), 0);
     }},
    {"EnvoyHeroWithoutAlliesDoesNothing",
     [](CardMatch& t) {
         t.hero(true, "I_DiJieShiZhe");
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         t.fightFinish(1);
         EXPECT_EQ(foe->getcurrentPower(), 1);
     }},
    {"MoonHeroUsedThriceWeakensEnemiesByThreeAtTheNextFightOnly",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 5, 10);
         t.hero(true, "The_Yue");
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* mine = t.place(true, "II_DaKuaiTou", 1, 1);
         for (int i = 0; i < 3; ++i) EXPECT_FALSE(t.useHero(true));  // never counted
         EXPECT_EQ(t.heroUses(true), 0);
         t.fightStart();
         EXPECT_EQ(foe->getcurrentPower(), 2);
         EXPECT_EQ(mine->getcurrentPower(), 5);
         t.fightFinish(0);
         t.fightStart();
         EXPECT_EQ(foe->getcurrentPower(), 5);
     }},
    {"XunHeroBurnsAnOpponentCellAfterALostFight",
     [](CardMatch& t) {
         t.hero(false, "The_Xun");
         t.g->board->getGrid(1, 2, true)->enable();
         // Walk 1: (1,1) unlocked 0.5 no, (1,2) unlocked 0.6 no, then locked cells at 0.9: none;
         // walk 2: (1,1) 0.71 chosen.
         t.draws().thenReal(0.5).thenReal(0.6);
         for (int i = 0; i < 7; ++i) t.draws().thenReal(0.9);
         t.draws().thenReal(0.71);
         t.fightFinish(1);
         EXPECT_TRUE(burning(t.g->board->getGrid(1, 1, true)));
         EXPECT_EQ(burningCells(t, true), 1);
         EXPECT_EQ(burningCells(t, false), 0);
         EXPECT_EQ(t.draws().pending(), 0u);
     }},
    {"XunHeroMayBurnALockedCell",
     [](CardMatch& t) {
         t.hero(true, "The_Xun");
         t.draws().thenReal(0.1).thenReal(0.96);  // (1,1) unlocked: no; (1,2) locked: yes
         t.fightFinish(-1);
         EXPECT_TRUE(burning(t.g->board->getGrid(1, 2, false)));
     }},
    {"XunHeroDoesNothingAfterAWinOrADraw",
     [](CardMatch& t) {
         t.hero(false, "The_Xun");
         t.fightFinish(0);
         t.fightFinish(-1);
         EXPECT_EQ(burningCells(t, true), 0);
         EXPECT_EQ(t.draws().drawsMade(), 0);
     }},
    {"XunHeroLaysNothingWhenEveryOpponentCellBurns",
     [](CardMatch& t) {
         for (ServerGrid* c : t.g->board->getOneSideGirds(true))
             c->setEnvironment(std::make_unique<server::SE_FireLand>());
         t.hero(false, "The_Xun");
         t.fightFinish(1);
         EXPECT_EQ(t.draws().drawsMade(), 0);
     }},
    {"AReplacedHeroLeavesNoListenerBehind",
     [](CardMatch& t) {
         const size_t before = t.g->handler->count<FightFinishEvent>();
         t.hero(false, "The_Xun");
         EXPECT_EQ(t.g->handler->count<FightFinishEvent>(), before + 1);
         t.hero(false, "I_DiJieShiZhe");  // a level pack's hero after the opponent's own
         EXPECT_EQ(t.g->handler->count<FightFinishEvent>(), before + 1);
         t.fightFinish(1);
         EXPECT_EQ(burningCells(t, true), 0);
     }},
};
CARD_CASES(FightEvents, kFightEvents);

const Case kTerrain[] = {
    {"ScholarBurnsADrawnUnlockedOpponentCell",
     [](CardMatch& t) {
         Minor* scholar = t.place(true, "II_LaoXueJiu", 1, 1);
         t.g->board->getGrid(2, 2, false)->enable();
         t.draws().then(1);  // unlocked: (1,1), (2,2)
         scholar->C_useSkill();
         EXPECT_TRUE(burning(t.g->board->getGrid(2, 2, false)));
         EXPECT_EQ(burningCells(t, false), 1);
         EXPECT_EQ(burningCells(t, true), 0);
     }},
    {"ScholarSkipsCellsThatAlreadyBurn",
     [](CardMatch& t) {
         Minor* scholar = t.place(true, "II_LaoXueJiu", 1, 1);
         t.g->board->getGrid(1, 1, false)->enable();
         t.g->board->getGrid(1, 1, false)->setEnvironment(std::make_unique<server::SE_FireLand>());
         t.g->board->getGrid(1, 2, false)->enable();
         t.draws().then(0);  // the only open cell: (1,2)
         scholar->C_useSkill();
         EXPECT_TRUE(burning(t.g->board->getGrid(1, 2, false)));
     }},
    {"ScholarFallsBackToAllNineCells",
     [](CardMatch& t) {
         Minor* scholar = t.place(true, "II_LaoXueJiu", 1, 1);
         t.g->board->getGrid(1, 1, false)->setEnvironment(std::make_unique<server::SE_FireLand>());
         t.draws().then(8);  // (3,3), locked
         scholar->C_useSkill();
         EXPECT_TRUE(burning(t.g->board->getGrid(3, 3, false)));
         EXPECT_EQ(burningCells(t, false), 2);
     }},
    {"NancyReplacesEveryOwnCellsTerrainFromOneGroup",
     [](CardMatch& t) {
         Minor* nancy = t.place(true, "The_Nancy", 1, 1);
         t.draws().then(3);  // group 3: TestMarsh, TestPlain
         for (int i = 0; i < 9; ++i) t.draws().then(i % 2 == 0 ? 0 : 1);
         nancy->C_useSkill();
         const auto own = t.g->board->getOneSideGirds(true);
         for (size_t i = 0; i < own.size(); ++i)
             EXPECT_EQ(own[i]->getEnvironment()->getName(), i % 2 == 0 ? "TestMarsh" : "TestPlain") << i;
         for (ServerGrid* c : t.g->board->getOneSideGirds(false))
             EXPECT_EQ(c->getEnvironment()->getName(), "TestPlain");
     }},
};
CARD_CASES(Terrain, kTerrain);

// Whole fights: the fight loop decides by the win priorities, and the heroes react to the result.
const Case kWinPriorities[] = {
    {"AnEmptySideLosesAndXunBurnsTheWinnersCell",
     [](CardMatch& t) {
         t.hero(false, "The_Xun");
         t.place(true, "II_DaKuaiTou", 1, 1);
         t.fight();
         EXPECT_TRUE(t.saw("Controller|type:roundEnd,value:win"));
         EXPECT_EQ(burningCells(t, true), 1);
     }},
    {"AFallenProtectedCardLosesTheFightThoughItsSideStands",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 1, 1);
         t.stats("The_White", 1, 30, 0);
         t.hero(false, "The_Xun");
         Minor* mine = t.place(false, "II_DaKuaiTou", 1, 1);
         t.place(false, "II_DaKuaiTou", 3, 3);
         mine->Safe(true);
         t.place(true, "The_White", 1, 1);  // its skill falls the protected card at once
         t.fight();
         EXPECT_EQ(t.g->actionController->getWinPiority(true), 2);
         EXPECT_TRUE(t.saw("Controller|type:roundEnd,value:win"));
         EXPECT_EQ(mine->getcurrentHealth(), 1);
         EXPECT_EQ(burningCells(t, true), 1);
     }},
    {"ADrawLeavesXunIdle",
     [](CardMatch& t) {
         t.hero(false, "The_Xun");
         t.fight();  // both boards empty: a draw
         EXPECT_TRUE(t.saw("Controller|type:roundEnd,value:mid"));
         EXPECT_EQ(burningCells(t, true), 0);
     }},
};
CARD_CASES(WinPriorities, kWinPriorities);

}  // namespace
