// The battle scene's boards: the 18 cells and their order, laying the match's terrain, the "env"
// messages, lock and glow, the round text, and the display terrain classes against their rows.

#include <gmock/gmock.h>

#include "ClientFixture.h"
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

class BoardTest : public ClientTest {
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

}  // namespace
}  // namespace clienttest
