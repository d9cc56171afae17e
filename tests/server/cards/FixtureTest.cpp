// The card fixture itself: placing, scripted draws, hero requests and whole fights.

#include "CardMatch.h"
#include "server/ActionController.h"
#include "server/CoinManager.h"
#include "server/GamingBoard.h"

namespace {

using cardtest::CardMatch;
using server::Minor;

class Fixture : public CardMatch {};

TEST_F(Fixture, PlacesCardsWithTheFixtureNumbers) {
    stats("I_ShiXiSheng", 3, 4);
    Minor* m = place(true, "I_ShiXiSheng", 2, 3);
    EXPECT_EQ(m->GetMinorStatus(), server::MinorStatus::ChessBoard);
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
    draws().then(0);
    shooter->C_useSkill();
    EXPECT_EQ(a->getcurrentHealth(), 7);
    EXPECT_EQ(draws().pending(), 0u);
    draws().then(5);  // outside [0, 2): the script does not fit the rule
    EXPECT_THROW(shooter->C_useSkill(), std::logic_error);
}

TEST_F(Fixture, ARefusedDrawScriptLeavesNoSourceCovered) {
    engine::Random spare(1);
    EXPECT_THROW(server::CardDraws::Script({&spare, &g->minorRandom()}), std::logic_error);
    server::CardDraws::Script again({&spare});  // the refused script took nothing with it
    again.then(3);
    EXPECT_EQ(server::CardDraws::next(spare, 10), 3);
}

TEST_F(Fixture, RunsAWholeFight) {
    stats("II_DaKuaiTou", 3, 4);
    place(true, "II_DaKuaiTou", 1, 1);
    fight();
    EXPECT_FALSE(g->actionController->isFighting());
    EXPECT_TRUE(saw("Controller|type:roundEnd,value:win"));
    EXPECT_EQ(g->board->getRound(), 2);
}

}  // namespace
