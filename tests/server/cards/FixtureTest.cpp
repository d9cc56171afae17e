// The card fixture itself: placing, scripted draws, hero requests and whole fights.

#include "CardMatch.h"
#include "CaseTable.h"
#include "server/ActionController.h"
#include "server/CoinManager.h"
#include "server/GamingBoard.h"
#include "server/ServerGrid.h"

namespace {

using cardtest::CardMatch;
using server::Minor;

// Checks the CardMatch helpers that the other card tests lean on, then which random source each
// rule draws from. The first tests use placing, scripted draws, script ownership and a full fight
// directly. The table that follows builds a board in each case and hands the rule to expectSource,
// which runs it and compares the name of the source it drew from. A scripted value reaches a rule
// in the order the rule asks for it, so scripts are queued before the skill runs.
class Fixture : public CardMatch {};

TEST_F(Fixture, PlacesCardsWithTheFixtureNumbers) {
    stats("I_ShiXiSheng", 3, 4);
    Minor* m = place(true, "I_ShiXiSheng", 2, 3);
    EXPECT_EQ(m->GetMinorStatus(), server::MinorStatus::ChessBoard);
    // place and getMinor take the two cell numbers in opposite order: a card placed at 2, 3 is
    // read back with 3, 2.
    EXPECT_EQ(g->board->getMinor(true, 3, 2), m);
    EXPECT_EQ(m->getcurrentPower(), 3);
    EXPECT_EQ(m->getmaxHealth(), 4);
    EXPECT_EQ(coins(true), 1);  // placing is free
}

TEST_F(Fixture, ScriptedDrawsDecideTheRulesChoices) {
    Minor* a = place(false, "II_DaKuaiTou", 1, 1);
    Minor* b = place(false, "II_DaKuaiTou", 1, 2);
    Minor* shooter = place(true, "I_ShiXiSheng", 1, 1);
    draws().then(1);  // the second enemy in cell order
    shooter->C_useSkill();
    EXPECT_EQ(a->getcurrentHealth(), 10);
    EXPECT_EQ(b->getcurrentHealth(), 7);
    // Index 0 is the first enemy, so a now takes the 3 damage that b took before, and b is left
    // alone.
    draws().then(0);
    shooter->C_useSkill();
    EXPECT_EQ(a->getcurrentHealth(), 7);
    // Each skill use took exactly one scripted value. A leftover here would mean the rule drew
    // less often than the script assumes.
    EXPECT_EQ(draws().pending(), 0u);
    draws().then(5);  // outside [0, 2): the script does not fit the rule
    EXPECT_THROW(shooter->C_useSkill(), std::logic_error);
}

TEST_F(Fixture, ARefusedDrawScriptLeavesNoSourceCovered) {
    engine::Random spare(1);
    // spare is accepted on its own just below, so it is the match's source that makes this list
    // fail. spare stands first on purpose of the check: a constructor that covered sources one by
    // one and stopped halfway could leave it covered.
    EXPECT_THROW(server::CardDraws::Script({&spare, &g->minorRandom()}), std::logic_error);
    server::CardDraws::Script again({&spare});  // the refused script took nothing with it
    again.then(3);
    EXPECT_EQ(server::CardDraws::next(spare, 10), 3);
}

TEST_F(Fixture, RunsAWholeFight) {
    stats("II_DaKuaiTou", 3, 4);
    place(true, "II_DaKuaiTou", 1, 1);
    // P2 has no cards on the board, so P1's single card wins and the match moves from round 1 to
    // round 2.
    fight();
    EXPECT_FALSE(g->actionController->isFighting());
    EXPECT_TRUE(saw("Controller|type:roundEnd,value:win"));
    EXPECT_EQ(g->board->getRound(), 2);
}

// Which source each card rule draws from: the cards' shared source for a plain random draw, the
// board's for its target, a random enemy and a random ally.
using cardtest::Case;
using cardtest::hurt;

// Only draws made inside rule are measured, so the cases place and hurt their cards before calling
// this.
void expectSource(CardMatch& t, const char* source, const std::function<void()>& rule) {
    EXPECT_EQ(t.sourcesDrawnBy(rule), source);
}

const Case kDrawSources[] = {
    {"PriestPicksADamagedAllyFromTheCardsSource",
     [](CardMatch& t) {
         Minor* priest = t.place(true, "I_ShiXiMuShi", 1, 1);
         // The priest counts itself among the damaged, so with the other card it has two
         // candidates to draw from.
         hurt(priest, 1);
         hurt(t.place(true, "II_DaKuaiTou", 1, 2), 1);
         expectSource(t, "cards", [&] { priest->C_useSkill(); });
     }},
    {"FollowerPicksFromTheCardsSourceOnItsSkillAndOnAHeal",
     [](CardMatch& t) {
         // Power 3 puts both enemies above the limit of 2 that the follower's reaction to heals
         // looks for. One skill use therefore covers two draws: the damaged ally to heal, and the
         // enemy weakened by that heal.
         t.stats("II_DaKuaiTou", 3, 10);
         Minor* follower = t.place(true, "II_GuangMingZhuiSuiZhe", 1, 1);
         t.place(false, "II_DaKuaiTou", 1, 1);
         t.place(false, "II_DaKuaiTou", 1, 2);
         hurt(follower, 1);
         hurt(t.place(true, "II_DaKuaiTou", 1, 2), 1);
         expectSource(t, "cards", [&] { follower->C_useSkill(); });
     }},
    {"EnvoyOnTheBoardDrawsFromTheCardsSource",
     [](CardMatch& t) {
         t.place(true, "I_DiJieShiZhe", 1, 1);
         t.place(true, "II_DaKuaiTou", 1, 2);
         expectSource(t, "cards", [&] { t.fightStart(); });
     }},
    {"EnvoyHeroDrawsFromTheBoardsSource",
     [](CardMatch& t) {
         t.hero(true, "I_DiJieShiZhe");
         t.place(true, "II_DaKuaiTou", 1, 1);
         t.place(true, "II_DaKuaiTou", 1, 2);
         // The same class draws from the cards' source at fight start when it stands on the board,
         // but from the board's source at fight end when it is the hero.
         expectSource(t, "board", [&] { t.fightFinish(0); });
     }},
    {"StudentsRandomEnemyComesFromTheBoardsSource",
     [](CardMatch& t) {
         Minor* student = t.place(true, "I_ShiXiSheng", 1, 1);
         t.place(false, "II_DaKuaiTou", 1, 1);
         t.place(false, "II_DaKuaiTou", 1, 2);
         expectSource(t, "board", [&] { student->C_useSkill(); });
     }},
    {"WhitesRandomTargetComesFromTheBoardsSource",
     [](CardMatch& t) {
         Minor* white = t.place(true, "The_White", 1, 3);
         t.place(false, "II_DaKuaiTou", 1, 1);
         t.place(false, "II_DaKuaiTou", 1, 2);
         expectSource(t, "board", [&] { white->C_useSkill(); });
     }},
    {"MechanicDrawsFromTheCardsSource",
     [](CardMatch& t) {
         Minor* mechanic = t.place(true, "I_WeiXiuGongJiang", 1, 1);
         t.place(true, "II_DaKuaiTou", 1, 2);
         expectSource(t, "cards", [&] { mechanic->action(); });
     }},
    {"RuisRandomAllyComesFromTheBoardsSource",
     [](CardMatch& t) {
         Minor* rui = t.place(true, "The_Rui", 1, 1);
         t.place(true, "II_DaKuaiTou", 1, 2);
         t.place(true, "II_DaKuaiTou", 1, 3);
         expectSource(t, "board", [&] { rui->C_useSkill(); });
     }},
    {"NancyDrawsItsGroupAndTerrainsFromTheCardsSource",
     [](CardMatch& t) {
         Minor* nancy = t.place(true, "The_Nancy", 1, 1);
         expectSource(t, "cards", [&] { nancy->C_useSkill(); });
     }},
    {"XunHeroDrawsItsWalkFromTheCardsSource",
     [](CardMatch& t) {
         t.hero(false, "The_Xun");
         expectSource(t, "cards", [&] { t.fightFinish(1); });
     }},
    {"ScholarAndJugglerDrawFromTheCardsSource",
     [](CardMatch& t) {
         Minor* scholar = t.place(true, "II_LaoXueJiu", 1, 1);
         Minor* juggler = t.place(true, "II_HuoYanZaShuaZhe", 1, 2);
         t.place(false, "II_DaKuaiTou", 1, 1);
         t.place(false, "II_DaKuaiTou", 1, 2);
         // Each card is measured in its own call, so a wrong source points to one of the two.
         expectSource(t, "cards", [&] { scholar->C_useSkill(); });
         expectSource(t, "cards", [&] { juggler->C_useSkill(); });
     }},
};
CARD_CASES(DrawSources, kDrawSources);

}  // namespace
