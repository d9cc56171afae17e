// The display-side card: each "Minor" message as one display step at its cost and what it shows, the
// buffs, death and destruction (during and outside a game), the attack line, the action pulse, the
// glide back, the draw order, and the player's gestures through the engine's pointer events.

#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "client/ChessGrid.h"
#include "client/GameDataManager.h"
#include "client/InformationCard.h"
#include "client/MinorDataLoader.h"
#include "client/SkillController.h"
#include "client/cards/I_ShiXiSheng.h"
#include "core/EventCenter.h"
#include "data/ContentCheck.h"
#include "engine/Animator.h"
#include "engine/Effects.h"
#include "engine/Ui.h"
#include "ui/UIManager.h"
#include "ui/widgets/AnimationText.h"

namespace clienttest {
namespace {

using client::ChessBoard;
using client::ClientController;
using client::Minor;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives display cards with server messages and pointer events, then reads the resulting nodes,
// animators, sounds, bus events and outgoing messages. Setup makes card 120 for the player and
// card 450 for the enemy, and gathers the subscribed game events in one list that takeEvents()
// empties. step() sends one message and runs its queued step, after which tests of motion advance
// the engine by fixed steps. Tests that need several messages in a row use tell() and drainQueue()
// instead. The gesture fixture builds on the same two cards and adds coins, a new resting place
// and the details window.
class MinorTest : public GameOnTest {
  protected:
    void SetUp() override {
        GameOnTest::SetUp();
        auto& bus = EventCenter::Instance();
        using g = EventCenter::GAME_EVENT;
        // The id is captured by value, so one handler body serves four events and each entry tells
        // which event brought its number. The skill event below carries no number and is stored
        // with 0.
        for (int id : {g::MinorDie, g::MyMinorDamagedByMinor, g::EnemyMinorDamagedByMinor, g::MyMinorHealed})
            bus.AddEventListener<int>(
                id, Delegate<int>::keyed(this, "event" + std::to_string(id),
                                         [this, id](int v) { events.emplace_back(id, v); }));
        bus.AddEventListener(g::MyMinorUseSkill, Delegate<>::keyed(this, "skill", [this] {
                                 events.emplace_back(g::MyMinorUseSkill, 0);
                             }));
        own = makeCard("I_ShiXiSheng", "120", board());
        // Only this card is given the player's side. The side decides which events a message
        // raises, so the tests on events depend on this call.
        own->setSide(true);
        enemy = makeCard("I_HuoHuaFaZhang", "450", board());
        // Both cards rest at the same height, 300 units apart. The attack line test takes its
        // lengths from these two places.
        own->setLocation(-150, 270);
        enemy->setLocation(150, 270);
        eng->runFrames(1);
    }
    engine::Node* board() { return ChessBoard::inst()->node(); }
    // One message from the server: its step is queued alone, runs, and holds the queue for its cost
    // (-1 when no step, or more than one, was queued).
    int step(const std::string& text) {
        // The reset drops steps and cooldown left by an earlier message. Otherwise waiting() would
        // count old steps too, and the tick could meet a queue that is still held.
        queue().resetForTests();
        tell(text);
        if (queue().waiting() != 1) return -1;
        queue().tick();
        return queue().cooldownLeft();
    }
    std::string childText(Minor* card, const char* child) {
        return card->node()->findDeep(child)->getComponentInChildren<engine::Text>()->text;
    }
    int particle(Minor* card, const char* name) {
        return card->node()->find(name)->getComponent<engine::ParticleEffect>()->playCount();
    }
    // Hands the list over and leaves it empty, so the next expectation sees only events raised
    // after this call.
    std::vector<std::pair<int, int>> takeEvents() { return std::exchange(events, {}); }

    Minor* own = nullptr;
    Minor* enemy = nullptr;
    std::vector<std::pair<int, int>> events;
};

TEST_F(MinorTest, EachMessageTypeIsOneStepAtItsCost) {
    struct Case {
        std::string text;
        int cost;
    };
    // The rows share two cards, so their order counts: buff 1001 is added before it is triggered
    // and disabled, and 450 is destroyed and 120 dies only after the rows that still use them.
    const Case cases[] = {
        {"update,uuid:120,power:5,health:7,cooldown:2", 10},
        {"attack,uuid:120,target:450", 10},
        {"affect,uuid:120,target:450 120", 10},
        {"damaged,uuid:120,count:3,damagetype:attack,damager:450", 40},
        {"heal,uuid:120,count:2", 40},
        {"skill,uuid:120", 40},
        {"triggered,uuid:120", 10},
        {"Safe,uuid:120,count:True", 10},
        {"initBuff,buffname:Flame,uuid:120,buffuuid:1001,buffdisplay:燃烧,buffdescription:行动后-1血", 10},
        {"triggerBuff,uuid:120,buffuuid:1001", 30},
        {"disableBuff,uuid:120,buffuuid:1001", 10},
        {"action,uuid:120", 10},
        {"destroy,uuid:450", 10},
        {"death,uuid:120", 20},
    };
    for (const Case& c : cases) EXPECT_EQ(step("Minor|type:" + c.text), c.cost) << c.text;

    // No step: another card's uuid, no type, a type the display does not show, the two marks.
    auto& other = *makeCard("I_ShiXiMuShi", "300", board());
    for (const char* text :
         {"Minor|type:update,uuid:999,power:1,health:1,cooldown:1", "Minor|uuid:300",
          "Minor|type:Heal,uuid:300", "Minor|type:used,uuid:300", "Minor|type:buyed,uuid:300"})
        EXPECT_EQ(step(text), -1) << text;
    // For these messages step() returns before its tick, so both marks were changed while the
    // message was being delivered and not by a queued step.
    EXPECT_TRUE(other.usedMark());
    EXPECT_FALSE(other.unBuyedMark());
}

TEST_F(MinorTest, UpdateFollowsTheServersNumbersAndTheCooldownBadge) {
    auto* badge = own->node()->findDeep("cooldownBadge");
    struct Case {
        int cooldown;
        bool hasCooldown;
    };
    // Zero is not the same as no cooldown: the badge is shown at 0 and hidden only at -1.
    for (const Case c : {Case{-1, false}, Case{0, true}, Case{3, true}}) {
        SCOPED_TRACE(c.cooldown);
        step("Minor|type:update,uuid:120,power:5,health:7,cooldown:" + std::to_string(c.cooldown));
        EXPECT_EQ(own->currentData()->Power(), 5);
        EXPECT_EQ(own->currentData()->Health(), 7);
        EXPECT_EQ(own->currentData()->Cooldown(), c.cooldown);
        EXPECT_EQ(own->cardAnimator()->getBool("hasCooldown"), c.hasCooldown);
        EXPECT_EQ(badge->localScale().x, c.hasCooldown ? 1 : 0);
    }
    EXPECT_EQ(own->initialData()->Health(), own->maxHealth());  // the definition keeps its numbers
    // Without this check the line above would also pass if the update had written 7 into both the
    // definition and the maximum.
    EXPECT_NE(own->maxHealth(), 7);
    eng->runFixedSteps(45);  // the animated numbers
    EXPECT_EQ(childText(own, "health"), "7");
    EXPECT_EQ(childText(own, "power"), "5");
}

TEST_F(MinorTest, DamageAndHealingShowOnTheCardAndTellTheirSide) {
    using g = EventCenter::GAME_EVENT;
    struct Case {
        const char* what;
        Minor* card;
        bool fighting;
        std::string type;
        std::string text;   // on the sprite
        const char* state;  // the card animator's, "" when it stays idle
        const char* sound;  // played, "" when none
        std::vector<std::pair<int, int>> events;
    };
    // The sprite text carries the sign while the event carries the plain amount: damage of 3 shows
    // "-3" and sends 3. Healing an enemy raises no event in either case, and the fighting flag
    // decides whether its animation and sound play.
    const Case cases[] = {
        {"own damaged",
         own,
         false,
         "damaged",
         "-3",
         "damaged",
         "Sound/damaged",
         {{g::MyMinorDamagedByMinor, 3}}},
        {"enemy damaged",
         enemy,
         true,
         "damaged",
         "-3",
         "damaged",
         "Sound/damaged",
         {{g::EnemyMinorDamagedByMinor, 3}}},
        {"own healed", own, false, "heal", "+3", "healed", "Sound/heal", {{g::MyMinorHealed, 3}}},
        {"enemy healed in a fight", enemy, true, "heal", "+3", "healed", "Sound/heal", {}},
        {"enemy healed outside a fight: text only", enemy, false, "heal", "+3", "Idle", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChessBoard::setFighting(c.fighting);
        // Puts the animator back first, as the card may still be in the state of the case before.
        // Without it the last case would find "healed" left over and could not show that nothing
        // started.
        c.card->cardAnimator()->play("Idle");
        const int before = c.sound[0] ? played(c.sound) : 0;
        // A silent case compares the count of all audio calls, so a wrong sound fails it as well
        // as the usual one. A case with a sound counts only that sound.
        const int sounds = static_cast<int>(audio->calls.size());
        step("Minor|type:" + c.type + ",uuid:" + c.card->uuid() + ",count:3");
        EXPECT_EQ(childText(c.card, c.type == "heal" ? "HealSprite" : "DamagedSprite"), c.text);
        EXPECT_EQ(c.card->cardAnimator()->currentState(), c.state);
        if (c.sound[0])
            EXPECT_EQ(played(c.sound), before + 1);
        else
            EXPECT_EQ(static_cast<int>(audio->calls.size()), sounds);
        EXPECT_EQ(takeEvents(), c.events);
    }
    ChessBoard::setFighting(false);
}

TEST_F(MinorTest, SkillTriggerSafetyAndAction) {
    using g = EventCenter::GAME_EVENT;
    step("Minor|type:skill,uuid:120");
    EXPECT_EQ(particle(own, "useskill"), 1);
    EXPECT_EQ(played("Sound/skill"), 1);
    EXPECT_EQ(takeEvents(), (std::vector<std::pair<int, int>>{{g::MyMinorUseSkill, 0}}));
    step("Minor|type:skill,uuid:450");  // an enemy's skill tells nobody
    EXPECT_THAT(takeEvents(), IsEmpty());

    step("Minor|type:triggered,uuid:120");
    EXPECT_EQ(particle(own, "action"), 1);
    // The count runs from the start of the test: one for the own skill, one for the enemy's, then
    // two for this message.
    EXPECT_EQ(played("Sound/skill"), 4);  // the step's and the base's

    auto* shield = own->node()->findDeep("protect");
    step("Minor|type:Safe,uuid:120,count:True");
    EXPECT_TRUE(own->protectedShown());
    EXPECT_EQ(shield->localScale().x, 1);
    step("Minor|type:Safe,uuid:120,count:False");
    EXPECT_FALSE(own->protectedShown());
    EXPECT_EQ(shield->localScale().x, 0);

    // The action pulse: 9 ticks up by 0.01, hold, 8 down, back to 1.
    step("Minor|type:action,uuid:120");
    EXPECT_EQ(played("Sound/action"), 1);
    std::vector<double> scales;
    // Frame f is stored at index f - 1. At f = 28 the scale has come down eight steps of 0.01 from
    // 1.09, which gives 1.01. The end is compared exactly, since it must be 1 and not a sum of
    // small steps.
    for (int f = 1; f <= 30; ++f) {
        eng->runFixedSteps(1);
        scales.push_back(own->node()->localScale().x);
    }
    EXPECT_NEAR(scales[8], 1.09, 1e-9);   // f = 9
    EXPECT_NEAR(scales[19], 1.09, 1e-9);  // f = 20
    EXPECT_NEAR(scales[27], 1.01, 1e-9);  // f = 28
    EXPECT_EQ(scales[29], 1);
    EXPECT_EQ(own->node()->localScale().y, 1);
}

TEST_F(MinorTest, BuffsKeepOneIconPerUuidAndLogWhatIsWrong) {
    auto* icons = own->node()->findDeep("BuffIconList");
    const std::string init =
        "Minor|type:initBuff,buffname:Flame,uuid:120,buffuuid:1001,buffdisplay:燃烧,"
        "buffdescription:行动后-1血";
    step(init);
    // The second message repeats the buff uuid on purpose: it is logged and must add neither an
    // entry nor an icon.
    step(init);
    EXPECT_EQ(countLogged("重复的BuffUUID"), 1);
    ASSERT_EQ(icons->childCount(), 1u);
    step(
        "Minor|type:initBuff,buffname:NoPictureBuff,uuid:120,buffuuid:1000,buffdisplay:无图,buffdescription:"
        "说明");
    EXPECT_EQ(icons->childCount(), 1u);  // listed, but without an icon
    ASSERT_EQ(own->buffs().size(), 2u);
    // This buff came second but is listed first, because the order follows the uuid and not the
    // time of arrival.
    EXPECT_EQ(own->buffs().begin()->first, "1000");  // buff-uuid order
    EXPECT_EQ(own->buffs().at("1001").display, "燃烧");

    step("Minor|type:triggerBuff,uuid:120,buffuuid:1001");
    // The animator needs a tick after the trigger before it reports the new state.
    eng->runFixedSteps(1);
    EXPECT_TRUE(icons->child(0)->getComponent<engine::Animator>()->isInState("Flash"));
    step("Minor|type:disableBuff,uuid:120,buffuuid:1001");
    EXPECT_EQ(icons->childCount(), 0u);
    EXPECT_EQ(own->buffs().count("1001"), 0u);
    // Disabling a buff that is already gone is logged and leaves the other entry, 1000, in the
    // list.
    step("Minor|type:disableBuff,uuid:120,buffuuid:1001");
    EXPECT_EQ(countLogged("删除不存在的BuffUUID"), 1);
    EXPECT_EQ(own->buffs().size(), 1u);
}

TEST_F(MinorTest, DeathTellsItsSideAndTheCardLeavesEverything) {
    using g = EventCenter::GAME_EVENT;
    place("120", 1, 1);
    auto* cell = ChessBoard::inst()->getGrid(1, 1, true);
    ASSERT_EQ(cell->minor, own);
    tell("Minor|type:death,uuid:120");
    // This step is already in the queue when the card dies, so it must do nothing when its turn
    // comes; the error count at the end covers that.
    tell("Minor|type:update,uuid:120,power:9,health:9,cooldown:9");  // queued behind the death
    tell("Minor|type:death,uuid:450");
    drainQueue();
    // One event serves both sides, and the sign of its value tells them apart: 1 for the player's
    // card, -1 for the enemy's.
    EXPECT_EQ(takeEvents(), (std::vector<std::pair<int, int>>{{g::MinorDie, 1}, {g::MinorDie, -1}}));
    EXPECT_EQ(played("Sound/death"), 2);
    EXPECT_EQ(cell->minor, nullptr);
    EXPECT_EQ(Minor::getMinorChess("120"), nullptr);
    EXPECT_EQ(Minor::liveCount(), 0u);
    // Each card must give up its listener when it goes, or a later "Minor" message would call into
    // a freed object.
    EXPECT_TRUE(client::socket().getListenerList("Minor").empty());
    EXPECT_EQ(board()->findDeep("I_ShiXiSheng"), nullptr);
    EXPECT_EQ(engineErrors(), 0) << logText();
}

// Outside a game a "destroy" takes the card out of the cells and the lookup but leaves it shown; when
// its object goes (the scene's end) it leaves the registry too.
TEST_F(MinorTest, OutsideAGameADestroyedCardStaysShownUntilItsObjectGoes) {
    ClientController::isGaming = false;
    place("120", 1, 1);
    step("Minor|type:destroy,uuid:120");
    EXPECT_FALSE(own->destroyed());
    EXPECT_EQ(Minor::getMinorChess("120"), nullptr);
    EXPECT_EQ(ChessBoard::inst()->getGrid(1, 1, true)->minor, nullptr);
    // Both cards still listen here: the destroy removed 120 from the lookup and the cell but not
    // from the message registry. That entry goes with the object, as the checks after the scene
    // change show.
    EXPECT_EQ(client::socket().getListenerList("Minor").size(), 2u);
    eng->loadScene("MainMenu");
    eng->runFrames(2);
    EXPECT_TRUE(client::socket().getListenerList("Minor").empty());
    EXPECT_TRUE(client::socket().getListenerList("Attach").empty());
    EXPECT_TRUE(client::socket().getListenerList("MinorPool").empty());
    tell("Minor|type:damaged,uuid:120,count:1");  // reaches no freed card
    drainQueue();
    EXPECT_EQ(engineErrors(), 0);
}

// The attack line: its tip runs to the target in 10 ticks, the tail follows, and at 20 it is gone.
TEST_F(MinorTest, TheAttackLineRunsToTheTargetAndVanishes) {
    step("Minor|type:attack,uuid:120,target:450");
    auto* line = own->attackLine();  // from (-150, 270) to (150, 270): 300 units
    struct At {
        int t;
        double width, startX, endX;
    };
    // Up to tick 10 the tip moves 30 units and the width grows by 4 per tick. After that the tail
    // moves 30 and the width shrinks by 4, so tick 11 gives width 36 and a tail at 30. At tick 20
    // both ends are at 0 while the width stays 4. Positions count from the card, not from the
    // board.
    const At checks[] = {
        {1, 4, 0, 30}, {10, 40, 0, 300}, {11, 36, 30, 300}, {19, 4, 270, 300}, {20, 4, 0, 0},
    };
    int t = 0;
    // The tick counter carries on from row to row, so the rows must stay in rising order of t.
    for (const At& a : checks) {
        while (t < a.t) {
            eng->runFixedSteps(1);
            ++t;
        }
        SCOPED_TRACE(a.t);
        EXPECT_NEAR(line->startWidth, a.width, 1e-9);
        EXPECT_NEAR(line->endWidth, a.width, 1e-9);
        EXPECT_NEAR(line->position(0).x, a.startX, 1e-9);
        EXPECT_NEAR(line->position(1).x, a.endX, 1e-9);
        EXPECT_EQ(line->position(1).y, 0);
    }
    step("Minor|type:attack,uuid:120,target:999");  // no such card: no line
    // With a living target the tip would have reached 5 * 30 = 150 by now, so a value of 0 shows
    // that no line was started.
    eng->runFixedSteps(5);
    EXPECT_EQ(line->position(1).x, 0);
    step("Minor|type:affect,uuid:120,target:999 450");  // the live ones only
    eng->runFixedSteps(10);
    EXPECT_NEAR(line->position(1).x, 300, 1e-9);
}

TEST_F(MinorTest, ACardGlidesBackToItsRestAndDrawsAboveLowerUuids) {
    // Moves only the node; the resting place set by setLocation stays at -150. The card is 60 away
    // and returns 25 per tick: 35, 10, then the rest in one step.
    own->node()->setLocalPosition({-150 + 60, 270, 0});
    eng->runFixedSteps(1);
    EXPECT_NEAR(own->node()->localPosition().x, -150 + 35, 1e-9);
    eng->runFixedSteps(1);
    EXPECT_NEAR(own->node()->localPosition().x, -150 + 10, 1e-9);
    eng->runFixedSteps(1);  // within 25: it snaps
    EXPECT_EQ(own->node()->localPosition().x, -150);

    const auto* a = own->node()->getComponent<engine::Canvas>();
    const auto* b = enemy->node()->getComponent<engine::Canvas>();
    // The order is twice the uuid, 2 * 120 = 240 and 2 * 450 = 900, so a card with a higher uuid
    // draws on top.
    EXPECT_EQ(a->sortingOrder, 240);
    EXPECT_EQ(b->sortingOrder, 900);
    EXPECT_TRUE(a->overrideSorting);
    EXPECT_EQ(a->sortingLayer, "MinorChess");
}

// Every card row has its display class with the row's id, and every class its row.
TEST_F(MinorTest, DisplayClassesMatchTheCardTable) {
    const auto classes = Minor::classes();
    // The number is fixed here, so adding or removing a display class means changing it too. The
    // next line then checks the classes against the card table and expects an empty list of
    // mismatches.
    EXPECT_EQ(classes.size(), 71u);
    EXPECT_THAT(contentcheck::cardsAgainst(classes), IsEmpty());
    EXPECT_FALSE(Minor::getType("Lv2_1_YueZhiJing"));
    EXPECT_FALSE(Minor::getType("NoSuchCard"));
    auto made = Minor::getType("I_ShiXiSheng");
    ASSERT_TRUE(made);
    EXPECT_NE(dynamic_cast<client::I_ShiXiSheng*>(made.get()), nullptr);
    EXPECT_EQ(made->A_cardID(), 21);
    EXPECT_EQ(own->currentData()->ChessID(), 21);
    eng->runFrames(2);
    EXPECT_EQ(childText(own, "name"), GameDatabase::LoadMinor(21)->Display());
    // The view is bound to the very record that updates write to, not to a copy, which is how
    // changed numbers reach the texts.
    EXPECT_EQ(own->node()->findDeep("AnimatedObject")->getComponent<client::MinorDataLoader>()->data(),
              own->currentData());
}

// --- gestures ---------------------------------------------------------------------------------

class MinorGestureTest : public MinorTest {
  protected:
    void SetUp() override {
        MinorTest::SetUp();
        // The card costs 1, so this allows drags; the test of a refused drag sets the coins to 0
        // itself.
        matchData().p1Coin = 5;
        own->setLocation(300, 400);  // |(300, 400)| = 500: the gesture's threshold is 100
        eng->runFrames(1);
        details = ui().FindWindow<client::InformationCard>();
    }
    bool detailsShown() { return details && details->IsShowing(); }
    void closeDetails() {
        if (!detailsShown()) return;
        pressEscape();
        eng->runFixedSteps(10);
    }

    client::InformationCard* details = nullptr;
};

TEST_F(MinorGestureTest, ShortMovesAreTapsAndLongOnesDrags) {
    // A move of 40 units stays under the threshold of 100 and counts as a tap. The drag further
    // down moves 101, just past it.
    gesture({300, 400}, {340, 400});
    EXPECT_TRUE(detailsShown());
    EXPECT_EQ(details->shownCard(), own->currentData());
    closeDetails();
    EXPECT_EQ(own->node()->localPosition().x, 300);  // back in place

    input().pointerPressCanvas({300, 400});
    // A frame runs after each pointer event, so that press, move and release are handled one after
    // another.
    eng->runFrames(1);
    input().pointerMoveCanvas({401, 400});
    eng->runFrames(1);
    EXPECT_TRUE(own->isDragging());
    EXPECT_NEAR(own->node()->localPosition().x, 401, 1e-9);  // it follows the pointer
    input().pointerReleaseCanvas({401, 400});
    eng->runFrames(1);
    EXPECT_FALSE(detailsShown());
    EXPECT_EQ(own->holdOff(), Minor::kHoldOffTicks);
    eng->runFixedSteps(Minor::kHoldOffTicks);
    EXPECT_NEAR(own->node()->localPosition().x, 401, 1e-9);  // dropped, for 30 ticks
    // Five ticks are just enough for the 101 units: 76, 51, 26 and 1 remain after the first four,
    // and the fifth snaps the card into place.
    eng->runFixedSteps(5);
    EXPECT_EQ(own->node()->localPosition().x, 300);  // then back
    EXPECT_THAT(peer.sent(), IsEmpty());
}

TEST_F(MinorGestureTest, TooFewCoinsRefuseTheDragAndTapsWaitThirtyTicks) {
    matchData().p1Coin = 0;  // the card costs 1
    input().pointerPressCanvas({300, 400});
    eng->runFrames(1);
    // The move of 120 units is past the threshold, so it is the lack of coins and not the distance
    // that stops the drag.
    input().pointerMoveCanvas({420, 400});
    eng->runFrames(1);
    EXPECT_FALSE(own->isDragging());
    EXPECT_TRUE(own->cardAnimator()->isInState("noEnoughMoney"));
    EXPECT_EQ(own->node()->localPosition().x, 300);
    input().pointerReleaseCanvas({420, 400});
    eng->runFrames(1);
    // The refused drag starts the same hold-off as a drop. The second click, after kHoldOffTicks,
    // shows that taps work again.
    click({300, 400});  // within the hold-off: ignored
    EXPECT_FALSE(detailsShown());
    eng->runFixedSteps(Minor::kHoldOffTicks);
    click({300, 400});
    EXPECT_TRUE(detailsShown());
}

TEST_F(MinorGestureTest, ADropAsksOnlyAnotherEnabledOwnCell) {
    // Three own cells are opened and (2, 1) is left out, so that a drop on a locked cell can be
    // tried.
    for (const char* cell : {"x:1,y:1", "x:1,y:2", "x:2,y:2"})
        tell(std::string("env|type:enable,") + cell + ",isP1:True");
    drainQueue();
    place("120", 1, 1);
    // The card was resting at (300, 400) before it was placed. The gestures below start from its
    // cell, so it has to be there first.
    eng->runFixedSteps(5);
    const engine::Vec2 at{-150, 270};
    ASSERT_EQ(own->node()->worldPosition().x, at.x);
    // Reading the messages also clears them, so the first case compares only what its own gesture
    // sends.
    peer.sent();
    struct Case {
        const char* what;
        engine::Vec2 to;
        std::vector<std::string> sent;
    };
    // Cell centres are 200 apart in x and 270 apart in y, so from (1, 1) at (-150, 270) the cell
    // (2, 2) lies at (-350, 0).
    const Case cases[] = {
        {"its own cell", {-150, 180}, {}},
        {"a locked cell (2, 1)", {-350, 270}, {}},
        {"the enemy board", {150, 0}, {}},
        {"another enabled own cell (1, 2)", {-150, 0}, {"Attach|uuid:120,x:1,y:2$"}},
        {"(2, 2), past the enabled (1, 2) on the way", {-350, 0}, {"Attach|uuid:120,x:2,y:2$"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int deaths = played("Sound/death");
        gesture(at, c.to);
        EXPECT_EQ(peer.sent(), c.sent);
        // A drop that sends a request plays this sound once and a refused drop does not. The count
        // is taken before the gesture because earlier cases have added to it.
        EXPECT_EQ(played("Sound/death"), deaths + (c.sent.empty() ? 0 : 1));
        // The request alone does not move the card: no answer comes here, so it returns to (1, 1)
        // for the next case. The longest way back is about 336 units, some 14 ticks at 25 each,
        // which 40 covers.
        eng->runFixedSteps(Minor::kHoldOffTicks + 40);  // back on its cell
    }
}

// The hero skill's line over a card chooses it: the orange glow holds while it is chosen.
TEST_F(MinorGestureTest, TheSkillsChosenTargetKeepsItsOrangeGlow) {
    auto* skill = client::SkillController::skillController();
    skill->Reset(SkillData{"The_Light", "光明祝福", "测试技能。", "Target", 2, 0});
    place("120", 1, 1);
    eng->runFixedSteps(10);
    input().pointerPressCanvas({-709, -342.5});  // the skill button
    eng->runFrames(1);
    input().pointerMoveCanvas({-400, -100});
    eng->runFrames(1);
    input().pointerMoveCanvas({-150, 270});
    eng->runFrames(2);
    ASSERT_TRUE(skill->dragging());
    EXPECT_TRUE(own->selectedBySkill());
    EXPECT_EQ(skill->target(), std::optional<std::string>("120"));
    // The pointer is still held during these ticks, so the glow has to last as long as the choice
    // and not just flash once.
    eng->runFixedSteps(30);
    EXPECT_TRUE(own->glowAnimator()->isInState("Orange"));
    EXPECT_TRUE(own->glowAnimator()->getBool("lighting"));
    input().pointerReleaseCanvas({-150, 270});
    eng->runFrames(1);
    EXPECT_THAT(peer.sent(), ElementsAre("Controller|type:skill,target:120$"));
    // Releasing sends the chosen uuid first; the card gives up its selection and glow within the
    // next two ticks.
    eng->runFixedSteps(2);
    EXPECT_FALSE(own->selectedBySkill());
    EXPECT_FALSE(own->glowAnimator()->getBool("lighting"));
}

}  // namespace
}  // namespace clienttest
