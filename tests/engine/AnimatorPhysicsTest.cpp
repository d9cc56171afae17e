/*
 * Steps the engine by hand to check animation states and 2D trigger contacts. Animation tests set
 * parameters on the Animator of a card template and count fixed steps, because transitions, curves
 * and events advance with those. Trigger tests drag a card over a cell with simulated pointer
 * input and read the enter and exit counts that CardBehaviour keeps.
 */
#include "EngineFixture.h"

#include "engine/Animator.h"
#include "engine/Events.h"
#include "engine/Physics2D.h"

using namespace engine;
using namespace enginetest;

namespace {

struct Animation : EngineTest {
    Node* card = nullptr;
    Animator* anim = nullptr;
    Node* glow = nullptr;
    void SetUp() override {
        card = instantiate("UIComponent/TestCard", rootCanvas());
        ASSERT_NE(card, nullptr);
        anim = card->find("AnimatedObject")->getComponent<Animator>();
        glow = card->find("AnimatedObject/Glow");
        // A frame of length 0 lets the components start without moving the animation on, so the
        // step counts in the tests begin at 0.
        eng.runFrames(1, 0.0);  // start
    }
};

TEST_F(Animation, AnEventHidesTheCardAfterItsStatesLength) {
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->setTrigger("hide");
    eng.runFixedSteps(1);  // the transition: Hiding at step 0
    EXPECT_EQ(anim->currentState(), "Hiding");
    EXPECT_FALSE(anim->triggerSet("hide"));  // consumed
    eng.runFixedSteps(5);
    // Step 5 of 10 is half way, so the alpha has reached 0.5.
    EXPECT_DOUBLE_EQ(glow->getComponent<Image>()->alpha(), 0.5);
    EXPECT_EQ(glow->anchoredPosition(), Vec2(0, 25));
    // The event sits on step 10. Stopping at step 9 first shows that it does not come early.
    eng.runFixedSteps(4);
    EXPECT_EQ(card->localScale().x, 1);  // step 9 of 10
    eng.runFixedSteps(1);
    EXPECT_EQ(card->localScale().x, 0);  // step 10: the event ran
    EXPECT_EQ(card->find("AnimatedObject")->getComponent<CardHider>()->calls, 1);
    eng.runFixedSteps(1);
    EXPECT_EQ(anim->currentState(), "Idle");  // back at the end
    // a hidden (scale 0) object keeps animating: playing the state again fires the event again
    anim->play("Hiding");
    eng.runFixedSteps(10);
    EXPECT_EQ(card->find("AnimatedObject")->getComponent<CardHider>()->calls, 2);
}

TEST_F(Animation, BoolsDriveTransitionsBothWays) {
    // A bool keeps its value, unlike a trigger, which the transition consumes. The state therefore
    // holds until the bool is set back.
    anim->setBool("bright", true);
    eng.runFixedSteps(1);
    EXPECT_EQ(anim->currentState(), "Bright");
    eng.runFixedSteps(2);
    EXPECT_DOUBLE_EQ(glow->localScale().x, 1.5);
    eng.runFixedSteps(5);
    EXPECT_DOUBLE_EQ(glow->localScale().x, 2.0);  // stays on its last step
    anim->setBool("bright", false);
    eng.runFixedSteps(1);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_FALSE(anim->getBool("bright"));
}

TEST_F(Animation, UnknownParametersAndStatesAreWarnings) {
    anim->setTrigger("nope");
    // A parameter of the wrong kind is treated like an unknown one. The three calls give one
    // warning each and leave the state alone.
    anim->setBool("hide", true);  // a trigger, not a bool
    anim->play("Nowhere");
    EXPECT_EQ(count(LogType::Warning), 3);
    EXPECT_EQ(anim->currentState(), "Idle");
}

// Follows the pointer while dragged.
struct Dragger : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
    // The drag interfaces require this method and onEndDrag; the movement is done in onDrag alone.
    void onBeginDrag(PointerEventData&) override {}
    void onDrag(PointerEventData& e) override {
        const Vec2 p = e.canvasPosition();
        node()->setWorldPosition({p.x, p.y, 0});
    }
    void onEndDrag(PointerEventData&) override {}
};

struct Triggers : EngineTest {};

TEST_F(Triggers, ADraggedCardEntersAndLeavesACell) {
    Node* canvas = rootCanvas();
    Node* card = instantiate("UIComponent/TestCard", canvas);
    card->setAnchoredPosition({-300, 0});
    card->addComponent<Dragger>();
    Node* cell = instantiate("GamePrefab/TestCell", canvas);
    cell->setAnchoredPosition({300, 0});
    auto* cb = card->getComponent<CardBehaviour>();
    eng.runFrames(3);
    EXPECT_EQ(cb->triggerEnters, 0);

    press({-300, 0});
    // The loop runs in steps of 40 and ends at 280, since the next value would be 320. The move
    // after it brings the pointer to 300, the centre of the cell.
    for (int x = -280; x <= 300; x += 40) moveTo({double(x), 0});
    moveTo({300, 0});
    // The contact is checked after a fixed step, so that it reflects the final position of the
    // card.
    eng.runFixedSteps(1);
    EXPECT_EQ(cb->triggerEnters, 1);
    EXPECT_EQ(cb->lastOther.get(), cell->find("Area"));
    EXPECT_TRUE(eng.physics().touching(card->getComponent<BoxCollider2D>(),
                                       cell->find("Area")->getComponent<BoxCollider2D>()));
    moveTo({310, 10});  // still over it: no second enter
    eng.runFixedSteps(2);
    EXPECT_EQ(cb->triggerEnters, 1);
    moveTo({-200, 0});
    release({-200, 0});
    eng.runFixedSteps(1);
    EXPECT_EQ(cb->triggerExits, 1);

    // a cell destroyed under the card ends the contact with an exit
    card->setAnchoredPosition({300, 0});
    eng.runFixedSteps(1);
    EXPECT_EQ(cb->triggerEnters, 2);
    // The exit comes during the destruction itself, with no step in between. The card must not
    // keep a contact with a collider that no longer exists.
    eng.destroyImmediate(cell);
    EXPECT_EQ(cb->triggerExits, 2);
    EXPECT_EQ(eng.physics().contactCount(), 0u);
    // an inactive collider touches nothing
    Node* other = instantiate("GamePrefab/TestCell", canvas);
    other->setAnchoredPosition({300, 0});
    // The cell is switched off before the next fixed step, so its collider never takes part while
    // lying under the card.
    other->setActive(false);
    eng.runFixedSteps(2);
    EXPECT_EQ(cb->triggerEnters, 2);
}

}  // namespace
