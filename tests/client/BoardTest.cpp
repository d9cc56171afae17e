// The battle scene's boards: the 18 cells and their order, laying the match's terrain, the "env"
// messages, lock and glow, the round text, and the display terrain classes against their rows.

#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "client/ChessGrid.h"
#include "client/ClientSmallEnv.h"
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

}  // namespace
}  // namespace clienttest
