// The battle scene's boards: the 18 cells and their order, laying the match's terrain, the "env"
// messages, lock and glow, the round text, the display terrain classes against their rows, and the
// cards the server places and moves ("Attach"), shown or hidden, and the end of a fight for them.

#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "client/ChessGrid.h"
#include "client/ClientSmallEnv.h"
#include "client/InformationCard.h"
#include "client/Minor.h"
#include "client/MinorPool.h"
#include "client/UIInGame.h"
#include "data/ContentCheck.h"
#include "engine/Animator.h"
#include "engine/Ui.h"
#include "ui/UIManager.h"

namespace clienttest {
namespace {

using client::ChessBoard;
using client::ChessGrid;

class BoardTest : public BattleTest {
  protected:
    ChessBoard& board() { return *ChessBoard::inst(); }
    std::string typeText(const ChessGrid* g) {
        return g->node()->find("Type")->getComponent<engine::Text>()->text;
    }
};

TEST_F(BoardTest, EighteenCellsInListOrderAtTheirPlaces) {
    enterBattle();
    ASSERT_NE(ChessBoard::inst(), nullptr);
    EXPECT_TRUE(ChessBoard::ready());
    EXPECT_TRUE(board().prepared());
    struct Expect {
        bool own;
        std::vector<std::pair<int, int>> order;  // (x, y) in list order
        double xs[4];                            // local x of columns 1..3
    };
    const Expect sides[] = {
        {true,
         {{3, 1}, {3, 2}, {3, 3}, {2, 1}, {2, 2}, {2, 3}, {1, 1}, {1, 2}, {1, 3}},
         {0, -150, -350, -550}},
        {false, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}, {0, 150, 350, 550}},
    };
    const double rowY[4] = {0, 270, 0, -270};
    for (const Expect& side : sides) {
        const auto& cells = board().GetGridsOnOneSide(side.own);
        ASSERT_EQ(cells.size(), 9u);
        for (size_t i = 0; i < cells.size(); ++i) {
            const ChessGrid* g = cells[i];
            EXPECT_EQ(g->isRed, side.own);
            EXPECT_EQ(std::make_pair(g->x, g->y), side.order[i]) << i;
            EXPECT_EQ(g->node()->localPosition().x, side.xs[g->x]);
            EXPECT_EQ(g->node()->localPosition().y, rowY[g->y]);
            EXPECT_EQ(board().getGrid(g->x, g->y, side.own), g);
            EXPECT_FALSE(g->enabled());
        }
    }
    EXPECT_EQ(board().getGrid(4, 1, true), nullptr);
    EXPECT_EQ(engineErrors(), 0);
}

// Terrain messages: each own or enemy cell takes its terrain, the ninth own one sends the board's
// notice once, and every terrain shown is recorded as discovered.
TEST_F(BoardTest, TerrainMessagesAndTheNinthOwnNotice) {
    Peer peer;
    peer.accept();
    enterBattle();
    ASSERT_FALSE(GameDatabase::checkEnvUnlocked(9));
    for (int i = 0; i < 9; ++i) {
        const std::string at = ",x:" + std::to_string(i / 3 + 1) + ",y:" + std::to_string(i % 3 + 1);
        tell("env|type:createenvironment,SE:IcyMountain" + at + ",isP1:True");
        if (i < 8) {
            EXPECT_TRUE(peer.sent().empty()) << i;
        }
        tell("env|type:createenvironment,SE:Shadow" + at + ",isP1:False");
    }
    EXPECT_EQ(peer.sent(), std::vector<std::string>{"Controller|type:prepared$"});
    tell("env|type:createenvironment,SE:Shelter,x:1,y:1,isP1:True");  // a tenth changes a cell only
    drainQueue();
    EXPECT_TRUE(peer.sent().empty());
    EXPECT_EQ(typeText(board().getGrid(1, 1, true)), "圣光庇护所");
    EXPECT_EQ(typeText(board().getGrid(3, 3, true)), "寒冰山");
    EXPECT_EQ(typeText(board().getGrid(2, 3, false)), "暗影");
    for (int id : {9, 35, 36}) EXPECT_TRUE(GameDatabase::checkEnvUnlocked(id)) << id;
    EXPECT_EQ(board().getGrid(4, 1, true), nullptr);
    tell("env|type:createenvironment,SE:Shadow,x:4,y:1,isP1:True");  // no such cell: nothing
    drainQueue();
    EXPECT_EQ(engineErrors(), 0);
}

// Locked until the server unlocks the cell; an enabled empty cell glows while no fight is shown.
TEST_F(BoardTest, LockAndGlowFollowTheCellAndTheFight) {
    enterBattle();
    ChessGrid* cell = board().getGrid(2, 3, true);
    engine::Node* lock = cell->node()->find("lock");
    eng->runFrames(1);
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_FALSE(cell->lighting());
    tell("env|type:enable,x:2,y:3,isP1:False");  // the side is not looked at
    drainQueue();
    eng->runFrames(1);
    EXPECT_TRUE(cell->enabled());
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_TRUE(cell->lighting());
    auto* glow = cell->node()->find("enable")->getComponent<engine::Animator>();
    EXPECT_TRUE(glow->isInState("Yellow"));
    ChessBoard::setFighting(true);
    eng->runFrames(2);
    EXPECT_FALSE(cell->lighting());
    EXPECT_TRUE(glow->isInState("Off"));
    board().addRound();  // the next round clears the fight
    eng->runFrames(2);
    EXPECT_TRUE(cell->lighting());
    EXPECT_FALSE(board().getGrid(2, 3, false)->enabled());
}

// Every terrain row has its display class with the row's id, and every class its row.
TEST_F(BoardTest, DisplayTerrainClassesMatchTheirRows) {
    const auto classes = client::ClientSmallEnv::classes();
    EXPECT_EQ(classes.size(), 37u);
    EXPECT_THAT(contentcheck::terrainsAgainst(classes), ::testing::IsEmpty());
    auto soul = client::ClientSmallEnv::getType("CSE_SoulLand");
    ASSERT_TRUE(soul);
    EXPECT_EQ(soul->A_cardID(), 0);
    EXPECT_EQ(soul->Display(), "灵魂之地");
    EXPECT_EQ(soul->getSprite()->path, "Image/Environments/SoulLand");
    EXPECT_FALSE(client::ClientSmallEnv::getType("CSE_NoSuchLand"));
}

class PlacementTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        enterBattle();
        client::ClientController::isGaming = true;
        engine::Node* shop = client::MinorPool::minorPool()->node();
        a = makeCard("I_ShiXiSheng", "120", shop);
        b = makeCard("I_ShiXiMuShi", "121", shop);
        enemy = makeCard("I_HuoHuaFaZhang", "450", shop);
        a->setSide(true);
        b->setSide(true);
        for (const char* cell : {"x:1,y:1", "x:2,y:1", "x:1,y:2"})
            tell(std::string("env|type:enable,") + cell + ",isP1:True");
        drainQueue();
    }
    void TearDown() override {
        client::ClientController::isGaming = false;
        BoardTest::TearDown();
    }
    ChessGrid* own(int x, int y) { return board().getGrid(x, y, true); }
    engine::Vec2 at(client::Minor* m) { return m->node()->localPosition().xy(); }

    client::Minor *a = nullptr, *b = nullptr, *enemy = nullptr;
};

TEST_F(PlacementTest, AnEnemyCardIsRecordedHiddenUntilTheServerShowsIt) {
    const engine::Vec2 before = at(enemy);
    engine::Node* shop = enemy->node()->parent();
    place("450", 2, 3, false, false);
    ChessGrid* cell = board().getGrid(2, 3, false);
    EXPECT_EQ(cell->minor, enemy);
    EXPECT_EQ(enemy->attached(), cell);
    EXPECT_EQ(enemy->node()->parent(), shop);  // not moved
    EXPECT_EQ(at(enemy), before);
    EXPECT_FALSE(enemy->side());
    place("450", 2, 3, false, true);
    EXPECT_EQ(enemy->node()->parent(), board().node());
    EXPECT_EQ(at(enemy), (engine::Vec2{350, -270}));
    // Messages that name no cell or no live card place nothing.
    for (const char* text :
         {"Attach|x:2,y:3,uuid:999,show:True,isP1:False", "Attach|x:4,y:1,uuid:120,show:True,isP1:True",
          "Attach|x:02,y:3,uuid:120,show:True,isP1:False"})
        tell(text);
    drainQueue();
    EXPECT_EQ(cell->minor, enemy);
    EXPECT_EQ(a->attached(), nullptr);
}

TEST_F(PlacementTest, AMoveEmptiesTheOldCellWhichGlowsAgain) {
    place("120", 1, 1);
    eng->runFrames(2);
    EXPECT_FALSE(own(1, 1)->lighting());
    EXPECT_EQ(at(a), (engine::Vec2{-150, 270}));
    EXPECT_TRUE(a->cardAnimator()->getBool("showLand"));
    place("120", 2, 1);
    eng->runFrames(2);
    EXPECT_EQ(own(1, 1)->minor, nullptr);
    EXPECT_TRUE(own(1, 1)->lighting());
    EXPECT_EQ(own(2, 1)->minor, a);
    EXPECT_EQ(at(a), (engine::Vec2{-350, 270}));
    // A terrain laid under the card shows on its land picture.
    board().UpdateGrid(-2, 1, "Shadow");
    auto* land = a->node()->findDeep("land")->find("Image")->getComponent<engine::Image>();
    EXPECT_EQ(land->sprite()->path, "Image/Environments/Shadow");
}

// A swap comes as two placements, in either order; both cells end with the right card.
TEST_F(PlacementTest, ASwapInEitherOrder) {
    for (bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst);
        place("120", 1, 1);
        place("121", 2, 1);
        if (aFirst) {
            place("120", 2, 1);
            place("121", 1, 1);
        } else {
            place("121", 1, 1);
            place("120", 2, 1);
        }
        EXPECT_EQ(own(1, 1)->minor, b);
        EXPECT_EQ(own(2, 1)->minor, a);
        EXPECT_EQ(a->attached(), own(2, 1));
        EXPECT_EQ(b->attached(), own(1, 1));
    }
}

// A card the server places for the player (a level's escorted card) is the player's, with its actions.
TEST_F(PlacementTest, ACardPlacedOnAnOwnCellIsOwn) {
    client::Minor* escorted = makeCard("The_Xun", "300", client::MinorPool::minorPool()->node());
    ASSERT_FALSE(escorted->side());
    place("300", 1, 2);
    EXPECT_TRUE(escorted->side());
    escorted->openDetails();
    EXPECT_TRUE(ui().FindWindow<client::InformationCard>()->actionsShown());
}

// The end of a fight: the enemy's cards leave the screen, own cells that hold a live card are enabled,
// empty cells keep their lock.
TEST_F(PlacementTest, TheEndOfAFightHidesEnemyCardsAndEnablesOwnCellsWithCards) {
    place("120", 3, 3);  // a locked cell the server put a card on
    place("450", 1, 1, false, true);
    ASSERT_FALSE(own(3, 3)->enabled());
    tell("Controller|type:roundStart");
    tell("Controller|type:roundEnd,value:mid");
    drainQueue();
    EXPECT_EQ(at(enemy), (engine::Vec2{0, 1000}));
    EXPECT_EQ(board().getGrid(1, 1, false)->minor, enemy);  // still recorded there
    EXPECT_TRUE(own(3, 3)->enabled());
    EXPECT_FALSE(own(3, 2)->enabled());
    EXPECT_TRUE(own(1, 1)->enabled());
    EXPECT_EQ(board().round(), 2);
}

}  // namespace
}  // namespace clienttest
