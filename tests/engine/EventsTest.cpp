/*
 * Drives the pointer and keyboard through whole gestures and checks which object hears what:
 * clicks against drags, hover, selection, toggles, sliders, drop-downs, text input, scrolling and
 * masks. Small boxes with an Image are placed on a root canvas at known coordinates, so each hit
 * can be worked out by hand. Handlers record the order of the events they get, and that order is
 * part of what is compared. The last test checks that the loop survives a destroyed object and a
 * throwing handler.
 */
#include "EngineFixture.h"

#include "engine/Controls.h"
#include "engine/EventSystemCore.h"

using namespace engine;
using namespace enginetest;

namespace {

// Records every pointer event it gets, as "kind" strings.
struct Recorder : Behaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    std::vector<std::string> got;
    // Canvas position of the latest drag event only; earlier ones are overwritten.
    Vec2 lastDragCanvas;
    void onPointerDown(PointerEventData&) override { got.push_back("down"); }
    void onPointerUp(PointerEventData&) override { got.push_back("up"); }
    void onPointerClick(PointerEventData&) override { got.push_back("click"); }
    void onPointerEnter(PointerEventData&) override { got.push_back("enter"); }
    void onPointerExit(PointerEventData&) override { got.push_back("exit"); }
    void onBeginDrag(PointerEventData&) override { got.push_back("begin"); }
    void onDrag(PointerEventData& e) override {
        got.push_back("drag");
        lastDragCanvas = e.canvasPosition();
    }
    void onEndDrag(PointerEventData&) override { got.push_back("end"); }
};

// Handles hover alone, so it can stand under a drag that belongs to another object without taking
// any of its events.
struct EnterExit : Behaviour, IPointerEnterHandler, IPointerExitHandler {
    std::vector<std::string> got;
    void onPointerEnter(PointerEventData&) override { got.push_back("enter"); }
    void onPointerExit(PointerEventData&) override { got.push_back("exit"); }
};

struct Events : EngineTest {
    Node* canvas = nullptr;
    void SetUp() override { canvas = rootCanvas(); }
    // Without a parent the node goes under the canvas, which SetUp must have created. The Image
    // gives the node an area that the pointer can hit; positions are relative to the parent's
    // centre.
    Node* box(const char* name, Vec2 pos, Vec2 size, Node* parent = nullptr) {
        Node* n = (parent ? parent : canvas)->createChild(name);
        n->setSize(size);
        n->setAnchoredPosition(pos);
        n->addComponent<Image>();
        return n;
    }
};

TEST_F(Events, AGestureUnderTheDragThresholdIsATapAndOneAboveIsADrag) {
    Node* n = box("card", {0, 0}, {200, 200});
    auto* r = n->addComponent<Recorder>();
    EXPECT_EQ(eng.events().dragThreshold(), 10);
    // 9 pixels: no drag, a click
    press({0, 0});
    moveTo({9, 0});
    release({9, 0});
    EXPECT_EQ(r->got, (std::vector<std::string>{"enter", "down", "up", "click"}));
    r->got.clear();
    // 40 pixels: begin drag, drags, end drag; the same object handles the drag so its click stays
    press({0, 0});
    // A move of 5 stays below the threshold of 10 and records nothing. The move to 40 crosses it
    // and gives both "begin" and the first "drag"; the move to 60 gives the second.
    moveTo({5, 0});
    moveTo({40, 0});
    moveTo({60, 10});
    release({60, 10});
    // No "enter" this time, because the pointer never left the card after the first gesture. The
    // click comes before the end of the drag.
    EXPECT_EQ(r->got, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "click", "end"}));
    EXPECT_EQ(r->lastDragCanvas, Vec2(60, 10));
}

TEST_F(Events, DraggingAParentTakesTheClickFromThePressedChild) {
    Node* list = box("list", {0, 0}, {400, 400});
    auto* drag = list->addComponent<Recorder>();
    Node* item = box("item", {0, 0}, {100, 100}, list);
    // The button handles the press but no drags, so the drag goes to the list above it. The drag
    // then belongs to another object than the press, and the click is dropped.
    auto* button = item->addComponent<Button>();
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });
    press({0, 0});
    EXPECT_EQ(eng.events().selected(), item);  // the pressed selectable is selected
    moveTo({0, 30});
    release({0, 30});
    EXPECT_EQ(clicks, 0);
    // The list is entered although the pointer is over its child, but it gets no "down" or "up",
    // as the item took the press. There is no "exit", since the pointer is still within the list.
    EXPECT_EQ(drag->got, (std::vector<std::string>{"enter", "begin", "drag", "end"}));
    // pressing where no selectable is clears the selection
    press({-190, -190});
    release({-190, -190});
    EXPECT_EQ(eng.events().selected(), nullptr);
}

TEST_F(Events, EnterAndExitReachOtherObjectsWhileAnotherObjectsDragRuns) {
    Node* skill = box("skill", {-500, 0}, {100, 100});
    auto* drag = skill->addComponent<Recorder>();
    Node* target = box("target", {300, 0}, {160, 220});
    auto* te = target->addComponent<EnterExit>();
    Node* label = box("label", {0, 0}, {50, 50}, target);  // a child: moving onto it keeps the target entered
    (void)label;
    press({-500, 0});
    // 100 units are well past the threshold, so the drag of skill is running before the pointer
    // reaches the target.
    moveTo({-400, 0});
    // The target spans x 220 to 380 and y -110 to 110, so (250, 50) hits it. The label spans 275
    // to 325 and -25 to 25, so the next move to (300, 0) hits the child instead.
    moveTo({250, 50});
    EXPECT_EQ(te->got, (std::vector<std::string>{"enter"}));
    moveTo({300, 0});
    EXPECT_EQ(te->got, (std::vector<std::string>{"enter"}));
    moveTo({600, 0});
    EXPECT_EQ(te->got, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(eng.events().dragged(), skill);
    // The drag ends here although nothing lies under the pointer.
    release({600, 0});
    EXPECT_EQ(drag->got.back(), "end");
    EXPECT_EQ(eng.events().dragged(), nullptr);
}

TEST_F(Events, HoverFollowsObjectsMovingUnderAStillPointer) {
    Node* n = box("mover", {500, 500}, {100, 100});
    auto* ee = n->addComponent<EnterExit>();
    moveTo({0, 0});
    EXPECT_TRUE(ee->got.empty());
    // No pointer input follows this move: the frame alone has to notice that the box is now under
    // the pointer.
    n->setAnchoredPosition({0, 0});
    eng.runFrames(1);
    EXPECT_EQ(ee->got, (std::vector<std::string>{"enter"}));
    n->setLocalScale(0.0);  // a hidden window is not under the pointer
    eng.runFrames(1);
    EXPECT_EQ(ee->got, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_FALSE(eng.events().isPointerOverGameObject());
}

TEST_F(Events, ATapWithinOneFrameStillClicks) {
    Node* n = box("b", {0, 0}, {100, 100});
    auto* r = n->addComponent<Recorder>();
    // Posts both inputs directly, because press() would run a frame in between. Neither may be
    // lost when they arrive in the same frame.
    input().pointerPressCanvas({0, 0});
    input().pointerReleaseCanvas({0, 0});
    eng.runFrames(1);
    EXPECT_EQ(r->got, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

TEST_F(Events, ToggleGroupKeepsOneOn) {
    Node* g = canvas->createChild("group");
    auto* group = g->addComponent<ToggleGroup>();
    std::vector<Toggle*> ts;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        Node* n = box("t", {i * 200.0, 0}, {100, 100}, g);
        auto* t = n->addComponent<Toggle>();
        // Joining the group comes before any toggle is switched on, so the group can enforce its
        // rule from the first change.
        t->setGroup(group);
        t->onValueChanged.add([&changes, i](bool) { ++changes[i]; });
        ts.push_back(t);
    }
    ts[0]->setIsOn(true);
    // The toggles stand at x = 0, 200 and 400 and are 100 wide, so this hits the second.
    press({200, 0});
    release({200, 0});
    EXPECT_FALSE(ts[0]->isOn());
    EXPECT_TRUE(ts[1]->isOn());
    EXPECT_EQ(group->activeToggle(), ts[1]);
    press({200, 0});  // the only one on cannot be switched off
    release({200, 0});
    EXPECT_TRUE(ts[1]->isOn());
    // The first toggle changed twice, on by code and off when the second was pressed. The second
    // changed once, because the press that tried to switch it off had no effect.
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
    ts[1]->setIsOn(true);  // no change, no event
    EXPECT_EQ(changes[1], 1);
}

TEST_F(Events, SliderFiresOnlyOnChangeAndFollowsThePointer) {
    Node* n = box("slider", {0, 0}, {200, 20});
    auto* s = n->addComponent<Slider>();
    Node* fill = n->createChild("fill");
    s->fillRect = NodeRef(fill);
    std::vector<double> got;
    s->onValueChanged.add([&](double v) { got.push_back(v); });
    s->setValue(0.5);
    s->setValue(0.5);
    s->setValueWithoutNotify(0.7);
    s->setValue(2.0);  // clamped to 1
    // The repeated 0.5 fires nothing and 0.7 is set silently. The last call goes from 0.7 to the
    // clamped 1.0 and fires with the clamped value.
    EXPECT_EQ(got, (std::vector<double>{0.5, 1.0}));
    // At value 1 the fill covers the whole slider, 200 by 20 around the origin.
    EXPECT_EQ(fill->worldRect(), (Rect{-100, -10, 200, 20}));
    press({-50, 0});
    // The slider runs from x = -100 to 100, so a press at -50 gives (-50 + 100) / 200 = 0.25. The
    // drag then gives 0.8 at x = 60 and is clamped to 1 at x = 150.
    EXPECT_DOUBLE_EQ(s->value(), 0.25);
    moveTo({60, 0});
    moveTo({150, 0});
    release({150, 0});
    EXPECT_DOUBLE_EQ(s->value(), 1.0);
    EXPECT_EQ(got.size(), 5u);  // the press, then two drag steps
}

TEST_F(Events, DropdownOpensChoosesAndCloses) {
    Node* n = box("dropdown", {0, 0}, {200, 40});
    auto* d = n->addComponent<Dropdown>();
    Node* cap = n->createChild("Label");
    auto* caption = cap->addComponent<Text>();
    // The caption lies over the drop-down and would otherwise be hit in its place.
    caption->raycastTarget = false;
    d->captionText = caption;
    d->options = {"1280x720", "1366x768", "1920x1080"};
    std::vector<int> got;
    d->onValueChanged.add([&](int v) { got.push_back(v); });
    // The caption is filled in during a frame, not when the options are assigned.
    eng.runFrames(1);
    EXPECT_EQ(caption->text, "1280x720");
    press({0, 0});
    release({0, 0});
    ASSERT_TRUE(d->expanded());
    // items hang below the drop-down, 40 high each: the third is centred at y = -20 - 100
    press({0, -120});
    release({0, -120});
    EXPECT_FALSE(d->expanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(caption->text, "1920x1080");
    EXPECT_EQ(got, (std::vector<int>{2}));
    // a click beside the open list closes it without a choice
    press({0, 0});
    release({0, 0});
    ASSERT_TRUE(d->expanded());
    press({600, 300});
    release({600, 300});
    eng.runFrames(1);
    EXPECT_FALSE(d->expanded());
    EXPECT_EQ(got.size(), 1u);
    // Three options give the indices 0 to 2, so 7 becomes 2.
    d->setValue(7);  // clamped
    EXPECT_EQ(d->value(), 2);
}

TEST_F(Events, InputFieldTakesTypedTextWhileFocused) {
    Node* n = box("input", {0, 0}, {300, 40});
    auto* f = n->addComponent<InputField>();
    auto* shown = n->createChild("Text")->addComponent<Text>();
    shown->raycastTarget = false;
    f->textComponent = shown;
    f->characterLimit = 4;
    std::string ended;
    f->onEndEdit.add([&](const std::string& s) { ended = s; });
    // Text typed while no field has the focus is dropped. It must not turn up once the field is
    // focused, which the exact text below confirms.
    input().typeText("ignored");
    eng.runFrames(1);
    EXPECT_EQ(f->text(), "");
    press({0, 0});
    release({0, 0});
    EXPECT_TRUE(f->isFocused());
    input().typeText("192.168");
    eng.runFrames(1);
    EXPECT_EQ(f->text(), "192.");  // the limit holds
    input().tapKey(Key::Backspace);
    eng.runFrames(1);
    // Backspace removes the last character of "192.", and the Text component shows the result in
    // the same frame.
    EXPECT_EQ(shown->text, "192");
    input().tapKey(Key::Return);
    eng.runFrames(1);
    EXPECT_FALSE(f->isFocused());
    // Return ends the edit: the field loses the focus and hands the final text to onEndEdit.
    EXPECT_EQ(ended, "192");
}

TEST_F(Events, ScrollViewMovesItsContentWithinBoundsAndDrivesItsScrollbar) {
    Node* w = instantiate("UIPrefab/TestWindow", canvas);
    Node* content = w->find("Scroll View/Viewport/Content");
    for (int i = 0; i < 10; ++i) content->createChild("row")->setSize({100, 50});
    auto* sr = w->find("Scroll View")->getComponent<ScrollRect>();
    auto* bar = w->find("Scroll View/Scrollbar")->getComponent<Scrollbar>();
    // The frames let the layout place the new rows and size the content before anything is
    // measured.
    eng.runFrames(2);
    EXPECT_EQ(content->size().y, 590);                        // 10 rows of 50 and 9 gaps of 10
    EXPECT_DOUBLE_EQ(sr->verticalNormalizedPosition(), 1.0);  // at the top
    std::vector<Vec2> changes;
    sr->onValueChanged.add([&](Vec2 v) { changes.push_back(v); });
    // the drag begins at -50 (past the threshold) and pulls the content up by 150
    press({0, 0});
    moveTo({0, -50});
    EXPECT_DOUBLE_EQ(sr->verticalNormalizedPosition(), 1.0);  // it cannot go down past its top
    moveTo({0, 100});
    release({0, 100});
    // 290 is the height that can be scrolled, the content's 590 less the viewport. A pull of 150
    // from the top gives 1 - 150 / 290, about 0.48.
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1.0 - 150.0 / 290.0, 1e-9);
    EXPECT_NEAR(bar->value(), sr->verticalNormalizedPosition(), 1e-9);
    EXPECT_FALSE(changes.empty());
    // Position 0 is the bottom of the list, where the lower edges of content and viewport meet.
    // Rect.y is the lower edge, as y grows upwards.
    sr->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->worldRect().y, w->find("Scroll View/Viewport")->worldRect().y, 1e-9);
    // The link works both ways: the bar followed the view above, and now the view follows the bar.
    bar->setValue(1);  // the bar drives the view
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1.0, 1e-9);
    // The pointer has to be over the view for the wheel to reach it. No frame is run yet, so the
    // move and the scroll are handled together.
    input().pointerMoveCanvas({0, 0});
    input().scroll({0, -2});  // wheel down: 2 × 30 units further down the list
    eng.runFrames(1);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1.0 - 60.0 / 290.0, 1e-9);
}

TEST_F(Events, AButtonScrolledOutOfTheViewportCannotBeClicked) {
    Node* w = instantiate("UIPrefab/TestWindow", canvas);
    Node* viewport = w->find("Scroll View/Viewport");
    Node* content = w->find("Scroll View/Viewport/Content");
    // Sized before the handlers capture it by reference, and not resized afterwards. Each handler
    // copies its own i.
    std::vector<int> clicks(10, 0);
    for (int i = 0; i < 10; ++i) {
        Node* row = content->createChild("row " + std::to_string(i));
        row->setSize({100, 50});
        row->addComponent<Image>();
        row->addComponent<Button>()->onClick.add([&clicks, i] { ++clicks[i]; });
    }
    eng.runFrames(2);
    auto click = [&](Node* row) {
        // Aims at the centre of the row wherever it lies now, even outside the viewport, and
        // returns the point so that the caller can check it.
        const Vec2 at = row->worldRect().center();
        press(at);
        release(at);
        return at;
    };
    // Rows are 50 high with gaps of 10, so the centre of row 7 lies 7 * 60 + 25 = 445 below the
    // top of the content.
    Node* row7 = content->child(7);
    const Vec2 below = click(row7);
    EXPECT_LT(below.y, viewport->worldRect().y);  // it lies below the viewport
    EXPECT_EQ(clicks[7], 0);
    EXPECT_EQ(raycast(eng, below), w->find("Blocker"));  // what lies behind it takes the pointer
    // Scrolling to the bottom moves the content up by 290. The centre of row 7 is then 155 below
    // the top of the viewport, while that of row 0 is 265 above it.
    w->find("Scroll View")->getComponent<ScrollRect>()->setVerticalNormalizedPosition(0);
    click(row7);  // scrolled into view
    EXPECT_EQ(clicks[7], 1);
    click(content->child(0));  // now above the viewport
    EXPECT_EQ(clicks[0], 0);
    // The draw list carries the viewport as the rows' mask (the drawn backend clips to it); the
    // scrollbar beside the viewport is not masked.
    for (const DrawItem& d : collectDrawList(eng)) {
        if (d.node == content->child(0)) {
            EXPECT_TRUE(d.masked);
            EXPECT_EQ(d.mask, viewport->worldRect());
        }
        if (d.node == w->find("Scroll View/Scrollbar")) {
            EXPECT_FALSE(d.masked);
        }
    }
}

TEST_F(Events, MasksNestAndAnEmptyMaskHidesItsSubtree) {
    Node* outer = box("outer", {0, 0}, {200, 200});  // x and y -100..100
    outer->addComponent<RectMask>();
    Node* inner = box("inner", {100, 0}, {200, 100}, outer);  // x 0..200, y -50..50: half outside
    inner->addComponent<RectMask>();
    // The item is larger than both masks, so only the masks decide where it can be hit. What is
    // left of it is the overlap: x 0 to 100, y -50 to 50.
    Node* item = box("item", {0, 0}, {400, 400}, inner);
    EXPECT_EQ(raycast(eng, {50, 0}), item);
    EXPECT_EQ(raycast(eng, {150, 0}), nullptr);  // inside inner, outside outer
    EXPECT_EQ(raycast(eng, {50, 80}), outer);    // inside outer, outside inner
    EXPECT_EQ(raycast(eng, {-50, 0}), outer);
    // With a width of 0 the inner mask leaves nothing of the item. It drops out of the draw list,
    // and the pointer falls through to outer.
    inner->setSize({0, 100});
    for (const DrawItem& d : collectDrawList(eng)) EXPECT_NE(d.node, item);
    EXPECT_EQ(raycast(eng, {50, 0}), outer);
}

}  // namespace

namespace {

struct Thrower : Behaviour, IPointerClickHandler {
    // The exception leaves the handler in the middle of a frame, so the engine has to catch it,
    // log it and go on.
    void onPointerClick(PointerEventData&) override { throw std::runtime_error("handler failed"); }
};

TEST_F(Events, ADraggedObjectDestroyedMidDragAndAThrowingHandlerLeaveTheLoopRunning) {
    Node* n = box("card", {0, 0}, {100, 100});
    auto* r = n->addComponent<Recorder>();
    (void)r;
    press({0, 0});
    moveTo({30, 0});
    // The card goes away while it is being dragged. The move and the release that follow must not
    // reach it, and dragged() must end as null. The recorder dies with the node, so it is not read
    // again.
    eng.destroyImmediate(n);
    moveTo({60, 0});
    release({60, 0});
    EXPECT_EQ(eng.events().dragged(), nullptr);
    Node* t = box("thrower", {300, 0}, {100, 100});
    t->addComponent<Thrower>();
    press({300, 0});
    release({300, 0});
    EXPECT_TRUE(logged("handler failed"));
    // One failing click gives exactly one exception entry, and the frames that follow still run.
    EXPECT_EQ(count(LogType::Exception), 1);
    eng.runFrames(2);
}

}  // namespace
