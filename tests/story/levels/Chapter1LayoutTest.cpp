// Where chapter 1's tutorials point on the battle screen: every highlight rectangle of the level files
// (top-left corner, width and height in the overlay's local coordinates, the canvas's) holds the node
// its line names, laid out by the shipped templates. (The guided tour's rectangles over the menus are
// checked by the menus' own tests.)

#include <functional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "ShippedLevels.h"
#include "client/ChessBoard.h"
#include "client/ChessGrid.h"
#include "client/InformationCard.h"
#include "client/Minor.h"
#include "client/MinorPool.h"
#include "client/UIInGame.h"
#include "engine/Ui.h"

namespace storytest {
namespace {

struct Lit {
    const char* where;  // the level and what its line names
    int x, y, w, h;
    // "Window:path" below a window's instance ("Board", "Shop": the scene's board and shop strip),
    // "cell:x,y", "column:x" (its three cells), "card:x,y" (the card on that own cell), "offer:k:path"
    // (below the card in shop slot k; path "" for the card itself).
    const char* node;
};

// Every highlight of chapter 1's tutorials that frames a part of the battle screen.
const Lit kHighlights[] = {
    {"1-1 the battle zone", -675, 411, 635, 862, "Board:OwnBoard"},
    {"1-1 the preparation zone", 81, 380, 838, 770, "Shop:bg"},
    {"1-1 the opponent's health", 587, -426, 153, 122, "UIInGame:m_animEnemyUser/health"},
    {"1-1 cell (1, 1)", -251, 407, 206, 243, "cell:1,1"},
    {"1-1 the card on it", -251, 398, 211, 276, "card:1,1"},
    {"1-1 the card's numbers", -645, 466, 629, 561, "InformationCard:Pic/m_goMinorData"},
    {"1-1 the card's effect", -641, -73, 675, 409, "InformationCard:Pic/m_goMinorData/effects"},
    {"1-1 the back button", -877, -158, 293, 247, "InformationCard:Pic/m_btnBack"},
    {"1-1 the ready button", -208, 548, 401, 137, "UIInGame:m_goTimer/bg/m_btnReadyForFight"},
    {"1-1 the card, hurt", -256, 411, 203, 246, "card:1,1"},
    {"1-1 the heal button", -889, 218, 296, 209, "InformationCard:Pic/m_goAlter/m_btnHeal"},
    {"1-1 the ready button again", -209, 538, 393, 131, "UIInGame:m_goTimer/bg/m_btnReadyForFight"},
    {"1-2 the coins", -145, -405, 298, 158, "UIInGame:Coin"},
    {"1-2 the offers", 59, 39, 886, 349, "offer:0:"},
    {"1-2 the offers", 59, 39, 886, 349, "offer:1:"},
    {"1-2 the offers", 59, 39, 886, 349, "offer:2:"},
    {"1-2 an offer's health", 254, -169, 136, 124, "offer:0:AnimatedObject/healthBadge"},
    {"1-2 an offer's power", 119, -165, 130, 114, "offer:0:AnimatedObject/powerBadge"},
    {"1-2 an offer's cost", 261, 23, 126, 104, "offer:0:AnimatedObject/levelBadge"},
    {"1-2 the ready button", -179, 539, 342, 131, "UIInGame:m_goTimer/bg/m_btnReadyForFight"},
    {"1-2 the card to protect", -247, 435, 205, 263, "card:1,1"},
    {"1-2 the protect button", -941, 435, 377, 230, "InformationCard:Pic/m_goAlter/m_btnSafe"},
    {"1-2 the ready button again", -220, 538, 396, 136, "UIInGame:m_goTimer/bg/m_btnReadyForFight"},
    {"1-2 the final's ready button", -210, 536, 394, 124, "UIInGame:m_goTimer/bg/m_btnReadyForFight"},
    {"1-3 the card to protect", -258, 429, 225, 274, "card:1,1"},
    {"1-3 the skill icon", -804, -258, 190, 169, "UIInGame:m_animOwnUser/m_goSkillIcon"},
    {"1-3 the coins", -156, -411, 321, 133, "UIInGame:Coin"},
    {"1-3 the card to sell", -260, 437, 227, 274, "card:1,1"},
    {"1-4 the card and its terrain", -256, 428, 213, 262, "card:1,1"},
    {"1-4 the terrain's effect", 74, 39, 626, 442, "InformationCard:Pic/m_goEnvData"},
    {"1-4 the skill icon", -817, -239, 215, 202, "UIInGame:m_animOwnUser/m_goSkillIcon"},
    {"1-5 the front cells", -271, 420, 236, 541, "cell:1,1"},
    {"1-5 the front cells", -271, 420, 236, 541, "cell:1,2"},
    {"1-6 the first cell to act", -269, 444, 237, 287, "cell:1,1"},
    {"1-6 the second", -248, 126, 198, 249, "cell:1,2"},
    {"1-6 the third", -261, -175, 216, 262, "cell:1,3"},
    {"1-6 the front column", -270, 444, 237, 873, "column:1"},
    {"1-6 the middle column", -448, 413, 204, 843, "column:2"},
    {"1-6 the back column", -649, 411, 206, 837, "column:3"},
};

class Chapter1Layout : public clienttest::BattleTest {
  protected:
    // The battle screen in preparation, six offers in the shop and a card on cell (1, 1), with the
    // detail window open over it.
    void SetUp() override {
        BattleTest::SetUp();
        enterBattle();
        tell(shipped::kLevel1_1MatchData);
        drainQueue();
        std::string offer;
        for (int i = 0; i < 7; ++i) {
            const std::string uuid = std::to_string(120 + i);
            makeCard(i < 6 ? "I_ShiXiMuShi" : "The_Yue", uuid, client::MinorPool::minorPool()->node());
            if (i < 6) offer += uuid + " ";
        }
        tell("MinorPool|type:shop,list:" + offer + ",isP1:True");
        eng->runFrames(1);
        place("126", 1, 1);
        eng->runFrames(60);
        ui().ShowWindow<client::InformationCard>();
        eng->runFrames(30);
        // The action panel, as for one of the player's cards on the board.
        ui().FindWindow<client::InformationCard>()->m_goAlter->setLocalScale({1, 1, 1});
    }
    std::vector<engine::Node*> nodes(const std::string& name) {
        auto* board = client::ChessBoard::inst();
        if (name.rfind("cell:", 0) == 0) return {board->getGrid(name[5] - '0', name[7] - '0', true)->node()};
        if (name.rfind("card:", 0) == 0) {
            client::Minor* card = board->getGrid(name[5] - '0', name[7] - '0', true)->minor;
            return card ? std::vector<engine::Node*>{card->node()} : std::vector<engine::Node*>{};
        }
        if (name.rfind("offer:", 0) == 0) {
            auto offers = client::MinorPool::minorPool()->inShop();
            const size_t k = static_cast<size_t>(name[6] - '0');
            if (k >= offers.size()) return {};
            const std::string path = name.substr(8);
            engine::Node* n = path.empty() ? offers[k]->node() : offers[k]->node()->find(path);
            return n ? std::vector<engine::Node*>{n} : std::vector<engine::Node*>{};
        }
        if (name.rfind("column:", 0) == 0) {
            std::vector<engine::Node*> out;
            for (int lane = 1; lane <= 3; ++lane)
                out.push_back(board->getGrid(name[7] - '0', lane, true)->node());
            return out;
        }
        const auto colon = name.find(':');
        const std::string window = name.substr(0, colon), path = name.substr(colon + 1);
        engine::Node* root = window == "Board"  ? board->node()
                             : window == "Shop" ? client::MinorPool::minorPool()->node()
                                                : nullptr;
        for (UIWindow* w : ui().windowOrder())
            if (!root && window == w->className() && w->instance()) root = w->instance();
        engine::Node* n = root ? root->find(path) : nullptr;
        return n ? std::vector<engine::Node*>{n} : std::vector<engine::Node*>{};
    }
};

TEST_F(Chapter1Layout, EveryHighlightHoldsWhatItsLineNames) {
    for (const Lit& l : kHighlights) {
        SCOPED_TRACE(l.where);
        const engine::Rect lit{double(l.x), double(l.y - l.h), double(l.w), double(l.h)};
        const std::vector<engine::Node*> found = nodes(l.node);
        ASSERT_FALSE(found.empty()) << l.node;
        for (engine::Node* n : found) {
            const engine::Rect r = n->worldRect();
            EXPECT_GT(r.w * r.h, 0) << l.node << " is not shown";
            const double e = 0.5;  // rounding of the layout
            EXPECT_TRUE(r.x >= lit.x - e && r.y >= lit.y - e && r.xMax() <= lit.xMax() + e &&
                        r.yMax() <= lit.yMax() + e)
                << l.node << " at (" << r.x << ", " << r.yMax() << ", " << r.w << ", " << r.h << ")";
        }
    }
}

}  // namespace
}  // namespace storytest
