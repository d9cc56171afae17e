// The fight record: a still copy of both boards at each fight start, paged by round through its
// buttons; copies that cannot be touched; the window hidden at a fight start and at the game end.

#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "client/ChessGrid.h"
#include "client/FightRecorder.h"
#include "client/InformationCard.h"
#include "core/EventCenter.h"
#include "engine/Animator.h"
#include "engine/Physics2D.h"
#include "engine/Ui.h"
#include "ui/UIManager.h"
#include "ui/widgets/AnimationText.h"

namespace clienttest {
namespace {

using client::ClientController;
using client::FightRecorder;
using client::Minor;

constexpr engine::Vec2 kRecordButton{360, 480};
constexpr engine::Vec2 kLast{-250, -490}, kNext{250, -490}, kClose{850, 488};

class FightRecorderTest : public GameOnTest {
  protected:
    void SetUp() override {
        GameOnTest::SetUp();
        own = makeCard("I_ShiXiSheng", "120");
        other = makeCard("I_ShiXiMuShi", "121");
        enemy = makeCard("I_HuoHuaFaZhang", "450");
        place("120", 1, 1);
        place("121", 2, 1);
    }
    // A fight: its start is recorded (the card's health given first, the enemy's card shown while it
    // lives), then it ends.
    void fight(int health) {
        tell("Minor|type:update,uuid:120,power:1,health:" + std::to_string(health) + ",cooldown:-1");
        if (Minor::getMinorChess("450")) place("450", 1, 1, false, true);
        tell("Controller|type:roundStart");
        tell("Controller|type:saveChessboard");
        tell("Controller|type:roundEnd,value:mid");
        drainQueue();
    }
    FightRecorder* record() { return ui().FindWindow<FightRecorder>(); }
    std::string pageText() { return record()->m_anitextRound->text(); }
    int shownRound() { return record()->shown() ? record()->shown()->round : 0; }

    Minor *own = nullptr, *other = nullptr, *enemy = nullptr;
};

TEST_F(FightRecorderTest, ThreeFightsArePagedByRound) {
    fight(3);
    fight(2);
    fight(1);
    ASSERT_NE(record(), nullptr);
    ASSERT_EQ(record()->records().size(), 3u);
    click(kRecordButton);
    ASSERT_TRUE(record()->IsShowing());
    EXPECT_EQ(shownRound(), 1);
    EXPECT_EQ(pageText(), "1");

    struct Step {
        engine::Vec2 button;
        int page;
    };
    for (const Step& s : {Step{kNext, 2}, Step{kNext, 3}, Step{kNext, 3}, Step{kLast, 2}}) {
        click(s.button);
        eng->runFixedSteps(25);  // the page text's animation
        EXPECT_EQ(record()->page(), s.page);
        EXPECT_EQ(shownRound(), s.page);
        EXPECT_EQ(pageText(), std::to_string(s.page));
    }
    // Only the shown snapshot is drawn.
    for (const auto& r : record()->records())
        EXPECT_EQ(r.record.get()->localScale().x, r.round == 2 ? 1 : 0) << r.round;

    click(kClose);
    EXPECT_FALSE(record()->IsShowing());
    click(kRecordButton);
    EXPECT_EQ(record()->page(), 1);
    EXPECT_EQ(pageText(), "1");
    EXPECT_EQ(shownRound(), 1);
}

// A snapshot holds still copies of the cards as they stood: own cells first, then the enemy's.
TEST_F(FightRecorderTest, ASnapshotHoldsStillCopiesThatCannotBeTouched) {
    fight(3);
    tell("Minor|type:death,uuid:450");
    fight(2);
    const auto& first = record()->records()[0];
    engine::Node* holder = first.record.get();
    EXPECT_EQ(holder->name(), "record 1");
    EXPECT_EQ(holder->localPosition().y, 40);
    ASSERT_EQ(holder->childCount(), 3u);
    EXPECT_EQ(record()->records()[1].record.get()->childCount(), 2u);  // the enemy board was empty
    std::vector<int> cards;
    for (size_t i = 0; i < holder->childCount(); ++i) {
        auto* copy = holder->child(i)->getComponent<Minor>();
        ASSERT_NE(copy, nullptr);
        cards.push_back(copy->A_cardID());
        EXPECT_TRUE(copy->uuid().empty());
        EXPECT_FALSE(copy->enabledCard());
        EXPECT_TRUE(holder->child(i)->getComponentsInChildren<engine::Canvas>().empty());
        EXPECT_TRUE(holder->child(i)->getComponentsInChildren<engine::BoxCollider2D>().empty());
        for (auto* g : holder->child(i)->getComponentsInChildren<engine::Graphic>())
            EXPECT_FALSE(g->raycastTarget);
    }
    // (2,1) comes before (1,1) in the own list; the enemy's card last.
    EXPECT_EQ(cards, (std::vector<int>{1, 21, 22}));
    auto* copy = holder->child(1)->getComponent<Minor>();
    EXPECT_EQ(copy->currentData()->Health(), 3);  // as it was at that fight's start
    EXPECT_EQ(own->currentData()->Health(), 2);
    EXPECT_EQ(copy->side(), true);

    // A tap on a copy opens nothing; copies take no messages and do not move or glow.
    click(kRecordButton);
    eng->runFrames(5);
    const engine::Vec3 before = copy->node()->localPosition();
    const engine::Vec2 where = copy->node()->worldPosition().xy();
    click(where);
    EXPECT_FALSE(ui().FindWindow<client::InformationCard>()->IsShowing());
    matchData().p1Coin = 9;
    eng->runFixedSteps(40);
    EXPECT_EQ(copy->node()->localPosition().x, before.x);
    EXPECT_FALSE(copy->glowAnimator()->getBool("lighting"));
    EXPECT_EQ(client::socket().getListenerList("Minor").size(), 2u);  // the live cards only
}

TEST_F(FightRecorderTest, TwoQuickPageClicksEndOnTheRightNumber) {
    fight(3);
    fight(3);
    fight(3);
    click(kRecordButton);
    click(kNext);
    click(kNext);  // during the first change's animation
    EXPECT_EQ(record()->page(), 3);
    eng->runFixedSteps(60);
    EXPECT_EQ(pageText(), "3");
    EXPECT_EQ(record()->m_anitextRound->node()->getComponent<engine::Text>()->text, "3");
}

TEST_F(FightRecorderTest, AFightStartAndTheGameEndHideTheRecord) {
    click(kRecordButton);  // before any fight: no snapshot, page 1
    ASSERT_TRUE(record()->IsShowing());
    EXPECT_EQ(record()->shown(), nullptr);
    EXPECT_EQ(pageText(), "1");
    fight(3);
    EXPECT_FALSE(record()->IsShowing());
    click(kRecordButton);
    EventCenter::Instance().EventTrigger(EventCenter::GAME_EVENT::GameEnd, 1);
    EXPECT_FALSE(record()->IsShowing());
}

}  // namespace
}  // namespace clienttest
