// The shop strip: cards made one by one from the server's summons (through the socket, the receive
// thread waiting for each), items that make nothing, the offer's slots, and the strip opening and
// closing around fights only while a game runs.

#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "client/ChessGrid.h"
#include "client/MinorPool.h"
#include "client/cards/I_ShiXiMuShi.h"
#include "engine/Animator.h"

namespace clienttest {
namespace {

using client::ClientController;
using client::Minor;
using client::MinorPool;

class MinorPoolTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        peer.accept();
        enterBattle();
        pool = MinorPool::minorPool();
        ASSERT_NE(pool, nullptr);
    }
    // A summon from the server, waited for until n cards live.
    void summon(const std::string& list, size_t n) {
        peer.say("MinorPool|type:summon,list:" + list + "$");
        ASSERT_TRUE(pumpUntil([&] { return Minor::liveCount() == n; }, 20000)) << logText();
    }
    void offer(const std::string& list) {
        tell("MinorPool|type:shop,list:" + list + ",isP1:True");
        eng->runFrames(1);
    }
    engine::Vec2 at(const std::string& uuid) {
        const engine::Vec3 p = Minor::getMinorChess(uuid)->node()->localPosition();
        return {p.x, p.y};
    }

    Peer peer;
    MinorPool* pool = nullptr;
};

TEST_F(MinorPoolTest, ASummonMakesEachCardInOrderBelowTheStrip) {
    // The offer that follows at once finds every card of the summon.
    peer.say(
        "MinorPool|type:summon,list:I_ShiXiSheng-120 I_ShiXiMuShi-121 II_TanSuoZhe-122$"
        "MinorPool|type:shop,list:122 120,isP1:True$");
    ASSERT_TRUE(pumpUntil([&] { return pool->inShop().size() == 2; }, 20000)) << logText();
    const std::pair<const char*, double> made[] = {{"120", 0}, {"121", 1.5}, {"122", 3.0}};
    for (auto [uuid, x] : made) {
        SCOPED_TRACE(uuid);
        Minor* card = Minor::getMinorChess(uuid);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->node()->parent(), pool->node());
        if (std::string(uuid) != "121") continue;  // the others went to the offer's slots
        EXPECT_EQ(at(uuid), (engine::Vec2{x, -1000}));
        EXPECT_NE(dynamic_cast<client::I_ShiXiMuShi*>(card), nullptr);
        EXPECT_FALSE(card->side());  // not offered to the player
    }
    EXPECT_EQ(pool->inShop()[0]->uuid(), "122");
    EXPECT_EQ(engineErrors(), 0);
}

// What cannot be made is logged and makes nothing; the next item is made at its own index.
TEST_F(MinorPoolTest, ItemsThatCannotBeMadeAreLoggedAndTheNextIsMade) {
    summon("I_ShiXiSheng-120", 1);
    clearLogs();
    const char* refused[] = {"NoSuchCard-121",   "I_ShiXiSheng-12", "I_ShiXiSheng-1000", "I_ShiXiSheng-09a",
                             "I_ShiXiSheng-099", "I_ShiXiSheng",    "I_ShiXiMuShi-120"};
    std::string list;
    for (const char* item : refused) list += std::string(item) + " ";
    list += "I_ShiXiMuShi-130  I_ShiXiMuShi-131";  // the list ends at its empty item
    summon(list, 2);
    eng->runFrames(5);
    EXPECT_EQ(Minor::liveCount(), 2u);
    EXPECT_EQ(at("130"), (engine::Vec2{7 * 1.5, -1000}));
    EXPECT_EQ(Minor::getMinorChess("131"), nullptr);
    EXPECT_EQ(Minor::getMinorChess("120")->A_cardID(), 21);  // the live card keeps its uuid's messages
    EXPECT_EQ(engineErrors(), 7) << logText();
    EXPECT_TRUE(logged("NoSuchCard"));
}

TEST_F(MinorPoolTest, AnOfferFillsTheSlotsInOrder) {
    summon(
        "I_ShiXiSheng-120 I_ShiXiSheng-121 I_ShiXiSheng-122 I_ShiXiSheng-123 I_ShiXiSheng-124 "
        "I_ShiXiSheng-125 "
        "I_ShiXiSheng-126",
        7);
    struct Case {
        const char* what;
        std::string list;
        std::vector<std::pair<std::string, engine::Vec2>> slots;
    };
    const Case cases[] = {
        {"two and a blank", "120 121  122", {{"120", {-250, -180}}, {"121", {0, -180}}}},
        {"an unknown uuid takes no slot", "999 122", {{"122", {-250, -180}}}},
        {"seven",
         "120 121 122 123 124 125 126",
         {{"120", {-250, -180}},
          {"121", {0, -180}},
          {"122", {250, -180}},
          {"123", {-250, 160}},
          {"124", {0, 160}},
          {"125", {250, 160}},
          {"126", {4, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer(c.list);
        ASSERT_EQ(pool->inShop().size(), c.slots.size());
        for (size_t i = 0; i < c.slots.size(); ++i) {
            EXPECT_EQ(pool->inShop()[i]->uuid(), c.slots[i].first);
            EXPECT_EQ(at(c.slots[i].first), c.slots[i].second);
            EXPECT_TRUE(pool->inShop()[i]->side());
        }
    }
    // A bought card stays on its cell when the next offer comes; the others leave the visible area.
    place("120", 1, 1);
    offer("126");
    EXPECT_EQ(at("120"), (engine::Vec2{-150, 270}));
    EXPECT_EQ(at("121"), (engine::Vec2{0, -1000}));
    EXPECT_EQ(at("126"), (engine::Vec2{-250, -180}));
}

TEST_F(MinorPoolTest, TheStripOpensAndClosesAroundFightsWhileAGameRuns) {
    auto* strip = pool->node();
    auto* enemyCell = client::ChessBoard::inst()->getGrid(2, 2, false)->node();
    eng->runFixedSteps(15);
    EXPECT_TRUE(pool->open());
    EXPECT_EQ(strip->anchoredPosition().x, 504);  // over the enemy board, which is not drawn
    EXPECT_EQ(enemyCell->localScale().x, 0);
    MinorPool::setVisible(false);  // before the game starts: nothing
    eng->runFixedSteps(15);
    EXPECT_TRUE(pool->open());

    tell("Controller|type:gameStart");
    tell("Controller|type:roundStart");
    eng->runFixedSteps(15);
    EXPECT_FALSE(pool->open());
    EXPECT_GT(strip->worldRect().x, 960);  // off the screen: the enemy board shows
    EXPECT_EQ(enemyCell->localScale().x, 1);
    tell("Controller|type:roundEnd,value:mid");
    drainQueue();
    eng->runFixedSteps(15);
    EXPECT_TRUE(pool->open());
    EXPECT_EQ(strip->anchoredPosition().x, 504);
    ClientController::isGaming = false;
}

}  // namespace
}  // namespace clienttest
