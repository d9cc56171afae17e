// The shared widgets: fitting text, animated text, long press, the rectangle tool, drag and focus.

#include "UiFixture.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Registry.h"
#include "engine/Template.h"
#include "engine/Ui.h"
#include "ui/widgets/AnimationText.h"
#include "ui/widgets/AutoFitText.h"
#include "ui/widgets/ClickEventSystem.h"
#include "ui/widgets/DragUI.h"
#include "ui/widgets/FocusTrigger.h"
#include "ui/widgets/LongPressButton.h"
#include "ui/widgets/RectSelecter.h"

namespace uitest {
namespace {

using Widgets = UiTest;

// A text node of the given size with the best-fit range of a template.
engine::Node* textNode(engine::Node* parent, engine::Vec2 size, int minSize, int maxSize) {
    engine::Node* n = parent->createChild("Text");
    n->setSize(size);
    auto* t = n->addComponent<engine::Text>();
    // AutoFitText copies this range and turns bestFit off when it is added, so the three fields
    // must be set before that component is.
    t->bestFit = true;
    t->minSize = minSize;
    t->maxSize = maxSize;
    return n;
}

TEST_F(Widgets, AutoFitTextShrinksInStepsOfThree) {
    engine::Node* root = UIManager::rootNode();
    // Fixed metrics headless: a Chinese character is as wide as the size, lines 1.2 sizes high.
    engine::Node* n = textNode(root, {300, 40}, 14, 30);
    auto* fit = n->addComponent<AutoFitText>();
    auto* t = n->getComponent<engine::Text>();
    EXPECT_FALSE(t->bestFit);
    EXPECT_EQ(fit->min, 14);
    EXPECT_EQ(fit->max, 30);

    fit->setText("十个字十个字十个字");  // 9 characters: 270 wide at 30
    EXPECT_EQ(t->fontSize, 30);
    // At 30 the text is 360 wide and at 27 it is 324, so both wrap to two lines of 72 and 64.8,
    // too high for the 40 of the node.
    fit->setText("十二个字十二个字十二个字");  // 12 characters: fits at 24 (288 wide, one line)
    EXPECT_EQ(t->fontSize, 24);
    // The stepping ignores a minimum that is not on the grid of threes: 15 is still above 14, so
    // one more step is taken. A text that never fits can therefore end up to two below the
    // minimum.
    fit->setText(std::string(200, 'x') + "永远放不下");
    EXPECT_EQ(t->fontSize, 12);  // 30, 27, ..., 15, then 12: the first size not above the minimum

    // Text written directly by other code is fitted in the next frame.
    t->setText("短");
    eng->runFrames(1);
    EXPECT_EQ(fit->text(), "短");
    // Back up from 12: a fit starts at the maximum again, not at the size the previous text left
    // behind.
    EXPECT_EQ(t->fontSize, 30);
}

// An accepted change starts a cool-down of 20 fixed steps, and the animation's event swaps the
// visible text within the first six. The step counts below follow from that: 6 + 14 = 20 ends the
// first cool-down, and six steps into the next one 14 are left.
TEST_F(Widgets, AnimationTextDropsChangesDuringItsCooldown) {
    engine::Node* n = UIManager::rootNode()->createChild("Number");
    auto* ani = n->addComponent<engine::Animator>();
    ani->setController(engine::resources().loadController("Animations/AnimationText"));
    engine::Node* label = n->createChild("Label");
    auto* t = label->addComponent<engine::Text>();
    t->text = "x";
    // Added last, because the assertion expects the label of the child node to be bound without a
    // frame in between.
    auto* at = n->addComponent<AnimationText>();
    ASSERT_EQ(at->txt_comp, t);

    at->changeText("5");  // the placeholder: shown at once
    EXPECT_EQ(t->text, "5");
    at->changeText("6");
    EXPECT_EQ(at->cooldown, 20);
    EXPECT_EQ(t->text, "5");  // until the animation's event
    at->changeText("7");      // within the cool-down: dropped
    eng->runFixedSteps(6);
    EXPECT_EQ(t->text, "6");
    eng->runFixedSteps(14);
    EXPECT_EQ(at->cooldown, 0);
    at->changeText("8");
    eng->runFixedSteps(6);
    EXPECT_EQ(t->text, "8");
    at->changeText("8");  // the same value: nothing
    EXPECT_EQ(at->cooldown, 14);
    // Fourteen steps of the cool-down remain, yet the direct change shows without a single step:
    // it goes round both the cool-down and the animation.
    at->changeTextDirectly("9");
    EXPECT_EQ(t->text, "9");
}

// Opt-in: the latest change that came during the cool-down is shown when the cool-down ends (the
// battle's health: a level sets the player's life ticks after the loading set it).
TEST_F(Widgets, AnimationTextCanKeepTheLatestChangeOfItsCooldown) {
    engine::Node* n = UIManager::rootNode()->createChild("Health");
    n->addComponent<engine::Animator>()->setController(
        engine::resources().loadController("Animations/AnimationText"));
    auto* t = n->createChild("Label")->addComponent<engine::Text>();
    auto* at = n->addComponent<AnimationText>();
    at->keepLatest = true;
    // Gives the label a value without starting a cool-down, so that the 19 after it is the change
    // that starts one.
    at->changeTextDirectly("20");
    at->changeText("19");
    at->changeText("3");   // dropped for now
    at->changeText("15");  // the latest
    eng->runFixedSteps(19);
    EXPECT_EQ(t->text, "19");
    eng->runFixedSteps(1 + 6);  // the cool-down ends, the held change plays
    EXPECT_EQ(t->text, "15");
    // 20 - 6: the held change started a full cool-down of its own in the very step that ended the
    // old one.
    EXPECT_EQ(at->cooldown, 14);
    at->changeText("10");
    at->changeText("15");  // back to what shows: nothing is left to show
    // Longer than the 14 steps left plus the six a held change would need to appear, so a 10 that
    // was still held would show up here.
    eng->runFixedSteps(40);
    EXPECT_EQ(t->text, "15");
    at->changeText("7");
    at->changeText("9");          // held
    at->changeTextDirectly("8");  // a direct change drops it
    // Neither the 7, whose animation had already begun, nor the held 9 may overwrite the 8 when
    // their turn would come.
    eng->runFixedSteps(40);
    EXPECT_EQ(t->text, "8");
}

TEST_F(Widgets, LongPressFiresOnlyWhenHeldLongEnough) {
    engine::Node* b = UIManager::rootNode()->createChild("Hold");
    b->setSize({200, 100});
    b->addComponent<engine::Image>();
    b->addComponent<engine::Button>();
    engine::Node* bar = b->createChild("Progress");
    auto* fill = bar->addComponent<engine::Image>();
    // The fill lies over the button. Taken out of the raycast, it leaves the pointer to the
    // button's own image.
    fill->raycastTarget = false;
    auto* lp = b->addComponent<LongPressButton>();
    int fired = 0;
    lp->onLongPress.add([&] { ++fired; });
    eng->runFrames(1);
    ASSERT_EQ(lp->progress, fill);

    // The first frame registers the press, and only then does the clock move, so the second frame
    // sees the button held for the given time. The pointer stays down afterwards; the caller
    // releases it.
    auto hold = [&](int ms) {
        input().pointerPressCanvas({0, 0});
        eng->runFrame();
        clock->advanceMs(ms);
        eng->runFrame();
    };
    hold(800);
    EXPECT_NEAR(fill->fillAmount, 0.55, 1e-9);
    input().pointerReleaseCanvas({0, 0});
    eng->runFrame();
    EXPECT_EQ(fired, 0);
    EXPECT_DOUBLE_EQ(fill->fillAmount, 0);

    hold(1301);
    EXPECT_EQ(fired, 1);
    EXPECT_DOUBLE_EQ(fill->fillAmount, 0);
    // The pointer has been down since the press that fired. More holding must not fire again: one
    // press gives at most one event, and the fill is already back at zero.
    clock->advanceMs(2000);
    eng->runFrame();
    EXPECT_EQ(fired, 1);
    input().pointerReleaseCanvas({0, 0});
    eng->runFrame();
}

TEST_F(Widgets, RectangleToolCopiesTwoNumbersForATapAndFourForADrag) {
    ui().ShowWindow<RectSelecter>();
    auto* tool = ui().FindWindow<RectSelecter>();
    ASSERT_NE(tool->m_mono, nullptr);
    // A press and release on one spot has no extent, so the result is the point alone, without a
    // width and height.
    click({100, 50});
    EXPECT_EQ(tool->OnSure(), "100,50");
    EXPECT_EQ(input().clipboard(), "100,50");

    input().pointerPressCanvas({-200, 100});
    eng->runFrame();
    // Two moves, so that the step which begins the drag differs from the one that ends it. The
    // rectangle still counts from the press at (-200,100): width 50 - (-200) = 250, height 100 -
    // (-40) = 140. Counted from this first move it would be 200 by 120.
    input().pointerMoveCanvas({-150, 80});
    eng->runFrame();
    input().pointerMoveCanvas({50, -40});
    eng->runFrame();
    input().pointerReleaseCanvas({50, -40});
    eng->runFrame();
    tool->m_btnSure->press();
    EXPECT_EQ(input().clipboard(), "-200,100,250,140");
    EXPECT_EQ(tool->m_rectLighter->size().x, 0);

    tool->m_btnCancel->press();
    EXPECT_TRUE(tool->isDestroyed());
}

TEST_F(Widgets, DragFollowsThePointerAndFocusReportsEnterAndExit) {
    engine::Node* card = UIManager::rootNode()->createChild("Card");
    card->setSize({100, 100});
    card->addComponent<engine::Image>();
    card->addComponent<DragUI>()->cnv = UIManager::root();
    auto* focus = card->addComponent<FocusTrigger>();
    int in = 0, out = 0;
    focus->onFocus.add([&] { ++in; });
    focus->onExit.add([&] { ++out; });

    input().pointerMoveCanvas({10, 10});
    eng->runFrame();
    EXPECT_EQ(in, 1);
    input().pointerPressCanvas({10, 10});
    eng->runFrame();
    input().pointerMoveCanvas({60, 40});
    eng->runFrame();
    input().pointerMoveCanvas({110, -20});
    eng->runFrame();
    // The drag begins with the move to (60,40), not with the press at (10,10): 110 - 60 = 50 and
    // -20 - 40 = -60. Measured from the press, the card would be at (100,-30).
    EXPECT_NEAR(card->localPosition().x, 50, 1e-6);  // measured from where the drag began
    EXPECT_NEAR(card->localPosition().y, -60, 1e-6);
    input().pointerReleaseCanvas({110, -20});
    eng->runFrame();
    // Far outside the card wherever the drag left it. The count covers the whole gesture, so a
    // second exit reported during the drag would fail too.
    input().pointerMoveCanvas({600, 400});
    eng->runFrame();
    EXPECT_EQ(out, 1);
    EXPECT_TRUE(logged("开始拖拽"));
}

// The struct's name is what the system logs and reports as identity, so renaming it breaks the
// expected strings below. Both objects of the test share it, and only their counters tell them
// apart.
struct Clickable : ClickableMono {
    int prio = 0, clicks = 0, escs = 0;
    int piority() const override { return prio; }
    void onClicked() override { ++clicks; }
    void onEsc() override { ++escs; }
};

struct Heard : ClickSystemListener {
    std::vector<std::pair<std::string, int>> events;
    void eventCallback(const ClickSystemEvent& e) override { events.emplace_back(e.identity, e.type); }
};

TEST_F(Widgets, ClickPriorityLetsOnlyTheTopPriorityActAndEscapeReachTheTop) {
    auto* sys = eng->createObject("Clicks")->addComponent<ClickEventSystem>();
    eng->runFrames(1);
    ASSERT_EQ(ClickEventSystem::esce(), sys);
    Heard heard;
    ClickEventSystem::registerListener(&heard);
    auto make = [&](const char* name, engine::Vec2 at, int prio) {
        engine::Node* n = UIManager::rootNode()->createChild(name);
        n->setSize({100, 100});
        n->setAnchoredPosition(at);
        n->addComponent<engine::Image>();
        auto* c = n->addComponent<Clickable>();
        c->prio = prio;
        return c;
    };
    auto* low = make("Low", {-300, 0}, 1);
    auto* high = make("High", {300, 0}, 2);
    low->click_enable();
    high->click_enable();
    high->esc_enable();
    // Low is enabled but has priority 1 against 2, so its click is swallowed and leaves no event
    // either.
    click({-300, 0});
    click({300, 0});
    EXPECT_EQ(low->clicks, 0);
    EXPECT_EQ(high->clicks, 1);
    EXPECT_TRUE(logged("current Top Click: Clickable"));
    pressEscape();
    EXPECT_EQ(high->escs, 1);

    // Gives up the click and the Escape registration together, which is why two events follow. Low
    // becomes the top for clicks, but it never enabled Escape, so the next press of the key
    // reaches nobody.
    high->disable();
    click({-300, 0});
    EXPECT_EQ(low->clicks, 1);
    pressEscape();
    EXPECT_EQ(high->escs, 1);
    const std::vector<std::pair<std::string, int>> expected = {
        {"Clickable", ClickSystemEvent::click_enable}, {"Clickable", ClickSystemEvent::click_enable},
        {"Clickable", ClickSystemEvent::esc_enable},   {"Clickable", ClickSystemEvent::click},
        {"Clickable", ClickSystemEvent::esc},          {"Clickable", ClickSystemEvent::click_disable},
        {"Clickable", ClickSystemEvent::esc_disable},  {"Clickable", ClickSystemEvent::click}};
    EXPECT_EQ(heard.events, expected);
    // The system was given the address of a local, so it must be withdrawn before the test
    // returns.
    ClickEventSystem::unregisterListener(&heard);
}

}  // namespace
}  // namespace uitest
