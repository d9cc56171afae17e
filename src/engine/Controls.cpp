/*
 * Turns pointer and key input into control values, and values into node anchors, positions and
 * texts. Toggles, sliders, scrollbars, drop-downs and input fields store and show a new value
 * before they signal it, so a listener reads the finished state. Setters that do not notify let
 * one part correct another without an echo: a scroll view moves its content when a scrollbar
 * signals, then writes the position back to the bar silently. Drop-downs build their list as nodes
 * when opened and destroy it when closed. Listeners and wired methods can call back into a
 * control, which is why several loops work on copies and state is settled first.
 */
#include "engine/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/EventSystemCore.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Ui.h"

namespace engine {

namespace {
// Falls back to the current engine when the component's node has none; null when there is no
// engine at all, so callers test the result.
EventSystemCore* eventsOf(const Component& c) {
    Engine* e = c.node() && c.node()->engine() ? c.node()->engine() : Engine::current();
    return e ? &e->events() : nullptr;
}

// The pointer's place in a node's rectangle, 0..1 on each axis.
Vec2 normalizedIn(const Node& n, const PointerEventData& e) {
    // A rectangle without width or height answers 0 on that axis instead of dividing by zero.
    // Nothing is clamped here: a drag that leaves the rectangle gives values below 0 or above 1,
    // which the slider and scrollbar limit later.
    const Vec2 local = n.worldToLocal(e.canvasPosition());
    const Rect r = n.localRect();
    return {r.w > 0 ? (local.x - r.x) / r.w : 0, r.h > 0 ? (local.y - r.y) / r.h : 0};
}
}  // namespace

void Selectable::fields(FieldVisitor& v) {
    v.field("interactable", interactable);
}

// The prefix names the pair of fields: "onClick" gives "onClickTargets" and "onClickMethods".
void MethodWiring::fields(FieldVisitor& v, std::string_view prefix) {
    v.field(std::string(prefix) + "Targets", targets);
    v.field(std::string(prefix) + "Methods", methods);
}

void MethodWiring::invoke() const {
    // Local copies, because a called method may change these lists or destroy their owner while
    // the loop runs.
    const auto t = targets;
    const auto m = methods;
    // Target i goes with method i; surplus entries in the longer list are ignored. A target that
    // is gone is skipped silently, while a live one that answers 0 is logged.
    for (size_t i = 0; i < t.size() && i < m.size(); ++i) {
        Node* n = t[i].get();
        if (n && n->sendMessage(m[i]) == 0)
            EngineLog::warning("No behaviour of " + n->name() + " has the method " + m[i]);
    }
}

void Button::fields(FieldVisitor& v) {
    Selectable::fields(v);
    wiring_.fields(v, "onClick");
}

void Button::onPointerClick(PointerEventData&) {
    press();
}

void Button::press() {
    if (!isInteractable()) return;
    // A wired method may destroy this button's node. The reference then turns empty and onClick, a
    // member of the button, is left alone.
    NodeRef self(node());
    wiring_.invoke();
    if (self) onClick();
}

// Toggle and group.

void Toggle::fields(FieldVisitor& v) {
    Selectable::fields(v);
    v.field("isOn", isOn_);
    v.field("group", group);
    v.field("graphic", graphic);
    // isOn_ was written directly, not through apply(), so the graphic has to be matched to it
    // here, after both fields were read.
    if (Node* g = graphic.get()) g->setActive(isOn_);
}

void Toggle::awake() {
    if (group) group->registerToggle(this);
}

// The group holds plain pointers, so a toggle has to leave it before it goes away.
void Toggle::onDestroy() {
    if (group) group->unregisterToggle(this);
}

// Leaves the old group before joining the new one; null just leaves. A toggle that is already on
// when it joins switches the new group's others off.
void Toggle::setGroup(ToggleGroup* g) {
    if (group) group->unregisterToggle(this);
    group = g;
    if (group) {
        group->registerToggle(this);
        if (isOn_) group->notifyOn(this);
    }
}

void Toggle::setIsOn(bool on) {
    apply(on, true);
}
void Toggle::setIsOnWithoutNotify(bool on) {
    apply(on, false);
}

// The group is told after isOn_ is stored and before this toggle's own signal, so listeners find
// the others already off. The others are switched off with notification even when notify is false:
// setIsOnWithoutNotify(true) silences this toggle only. Switching off never calls the group, so
// the calls between toggles end there.
void Toggle::apply(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (Node* g = graphic.get()) g->setActive(on);
    if (on && group) group->notifyOn(this);
    if (notify) onValueChanged(on);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (!isInteractable()) return;
    // Keeps a click from leaving the group with nothing on. The rule binds clicks only:
    // setIsOn(false) and setAllTogglesOff() still switch the last one off.
    if (isOn_ && group && !group->allowSwitchOff) return;
    setIsOn(!isOn_);
}

void ToggleGroup::fields(FieldVisitor& v) {
    v.field("allowSwitchOff", allowSwitchOff);
}

// The first toggle that is on, in order of registration, or null.
Toggle* ToggleGroup::activeToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::setAllTogglesOff() {
    // Each setIsOn may run listeners that add or remove toggles, which would upset a loop over
    // toggles_ itself.
    const auto copy = toggles_;
    for (Toggle* t : copy) t->setIsOn(false);
}

void ToggleGroup::registerToggle(Toggle* t) {
    // Both setGroup() and awake() register, so a toggle may arrive twice and is kept once.
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::unregisterToggle(Toggle* t) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end());
}

void ToggleGroup::notifyOn(Toggle* on) {
    const auto copy = toggles_;
    for (Toggle* t : copy)
        if (t != on) t->setIsOn(false);
}

// Slider and scrollbar.

namespace {
// In the order of the Direction enumerators; keep the two in step.
const char* const kDirections[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
}  // namespace

void DirectionalControl::directionField(FieldVisitor& v) {
    v.enumeration("direction", direction, kDirections);
}

void DirectionalControl::valueField(FieldVisitor& v) {
    v.field("handleRect", handleRect);
    double val = value_;
    v.field("value", val);
    value_ = val;
    // Limits the value and places the handle. This is why the value is read last: a slider value
    // of 5 applied before maxValue was read would be cut to the default maximum of 1.
    apply(val, false);
}

// The reversed directions mirror the interval: [0, 0.3] from right to left becomes anchors 0.7 to
// 1 on x. With a equal to b the anchors meet in a line, which is how the slider places its handle.
void DirectionalControl::span(Node& n, double a, double b) const {
    switch (direction) {
        case Direction::LeftToRight:
            n.setAnchors({a, 0}, {b, 1});
            break;
        case Direction::RightToLeft:
            n.setAnchors({1 - b, 0}, {1 - a, 1});
            break;
        case Direction::BottomToTop:
            n.setAnchors({0, a}, {1, b});
            break;
        default:
            n.setAnchors({0, 1 - b}, {1, 1 - a});
            break;
    }
}

void DirectionalControl::fromPointer(const PointerEventData& e) {
    if (!isInteractable()) return;
    const Vec2 t = normalizedIn(*node(), e);
    switch (direction) {
        case Direction::LeftToRight:
            setFromPointer(t.x);
            break;
        case Direction::RightToLeft:
            setFromPointer(1 - t.x);
            break;
        case Direction::BottomToTop:
            setFromPointer(t.y);
            break;
        default:
            setFromPointer(1 - t.y);
            break;
    }
}

void Slider::fields(FieldVisitor& v) {
    Selectable::fields(v);
    v.field("minValue", minValue);
    v.field("maxValue", maxValue);
    v.field("wholeNumbers", wholeNumbers);
    directionField(v);
    v.field("fillRect", fillRect);
    valueField(v);
}

// An empty range answers 0 rather than dividing by zero. A reversed range works too: from 10 to 0,
// the value 7.5 gives 0.25.
double Slider::normalizedValue() const {
    return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(double t) {
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::apply(double v, bool notify) {
    // std::clamp needs its bounds in order, and minValue may be the larger one.
    const double lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after limiting and rounding, so with wholeNumbers a drag from 3.2 to 3.4 stays at 3
    // and does not signal. The nodes below are placed even without a change, since loading relies
    // on it.
    const bool changed = v != value_;
    value_ = v;
    const double t = normalizedValue();
    if (Node* f = fillRect.get()) {
        span(*f, 0, t);
        f->setSizeDelta({0, 0});
        f->setAnchoredPosition({0, 0});
    }
    if (Node* h = handleRect.get()) {
        span(*h, t, t);
        h->setAnchoredPosition({0, 0});
    }
    if (changed && notify) onValueChanged(value_);
}

void Slider::setFromPointer(double t) {
    setNormalizedValue(std::clamp(t, 0.0, 1.0));
}

void Scrollbar::fields(FieldVisitor& v) {
    Selectable::fields(v);
    directionField(v);
    v.field("size", size);
    valueField(v);
}

void Scrollbar::apply(double v, bool notify) {
    v = std::clamp(v, 0.0, 1.0);
    const bool changed = v != value_;
    value_ = v;
    size = std::clamp(size, 0.0, 1.0);
    if (Node* h = handleRect.get()) {
        // The handle travels over the part of the track it does not cover: size 0.2 and value 0.5
        // span 0.4 to 0.6.
        const double a = v * (1 - size);
        span(*h, a, a + size);
        h->setSizeDelta({0, 0});
        h->setAnchoredPosition({0, 0});
    }
    if (changed && notify) onValueChanged(value_);
}

void Scrollbar::setFromPointer(double t) {
    // The inverse of apply()'s placement, with the handle centred on the pointer: size 0.2 and t
    // 0.5 give (0.5 - 0.1) / 0.8 = 0.5. Pointers within half a handle of an end fall outside 0..1
    // and are limited by apply(). A handle filling the track has nowhere to go, and 1 - size would
    // be 0.
    setValue(size >= 1 ? 0 : (t - size / 2) / (1 - size));
}

// Scroll view.

void ScrollRect::fields(FieldVisitor& v) {
    v.field("content", content);
    v.field("viewport", viewport);
    v.field("horizontal", horizontal);
    v.field("vertical", vertical);
    v.field("scrollSensitivity", scrollSensitivity);
    v.field("horizontalScrollbar", horizontalScrollbar);
    v.field("verticalScrollbar", verticalScrollbar);
}

Node* ScrollRect::view() const {
    return viewport.get() ? viewport.get() : node();
}

void ScrollRect::maskView() {
    Node* v = view();
    if (v && !v->getComponent<RectMask>()) v->addComponent<RectMask>();
}

void ScrollRect::awake() {
    maskView();
}

void ScrollRect::start() {
    // Repeated after awake() so that a viewport assigned in between is masked as well.
    maskView();
    if (verticalScrollbar)
        barTokenV_ =
            verticalScrollbar->onValueChanged.add([this](double t) { setVerticalNormalizedPosition(t); });
    if (horizontalScrollbar)
        barTokenH_ =
            horizontalScrollbar->onValueChanged.add([this](double t) { setHorizontalNormalizedPosition(t); });
    clamp();
    syncBars();
}

Vec2 ScrollRect::overflow() const {
    Node* c = content.get();
    if (!c) return {};
    const Rect cr = c->worldRect(), vr = view()->worldRect();
    return {std::max(0.0, cr.w - vr.w), std::max(0.0, cr.h - vr.h)};
}

namespace {
// A rectangle's start and length along an axis (0: x, 1: y).
double startOn(const Rect& r, int axis) {
    return axis ? r.y : r.x;
}
double lengthOn(const Rect& r, int axis) {
    return axis ? r.h : r.w;
}
}  // namespace

double ScrollRect::normalizedOn(int axis) const {
    Node* c = content.get();
    if (!c) return 0;
    const Rect cr = c->worldRect(), vr = view()->worldRect();
    const double over = lengthOn(cr, axis) - lengthOn(vr, axis);
    // Content that fits has no range to scroll, so the answer is one end or the other, by which
    // rectangle starts first.
    if (over <= 0) return startOn(vr, axis) > startOn(cr, axis) ? 1 : 0;
    return std::clamp((startOn(vr, axis) - startOn(cr, axis)) / over, 0.0, 1.0);
}

// Solves normalizedOn() for the content's start: view start minus t times the overflow. With a
// view from 100 to 300 and content 500 high, t = 1 puts the content's start at -200 and its top at
// 300, level with the view's.
void ScrollRect::setNormalizedOn(int axis, double t) {
    Node* c = content.get();
    if (!c) return;
    const Rect cr = c->worldRect(), vr = view()->worldRect();
    const double over = std::max(0.0, lengthOn(cr, axis) - lengthOn(vr, axis));
    const double d = (startOn(vr, axis) - std::clamp(t, 0.0, 1.0) * over) - startOn(cr, axis);
    moveContent(axis ? Vec2{0, d} : Vec2{d, 0});
    syncBars();
}

double ScrollRect::verticalNormalizedPosition() const {
    return normalizedOn(1);
}
double ScrollRect::horizontalNormalizedPosition() const {
    return normalizedOn(0);
}
void ScrollRect::setVerticalNormalizedPosition(double t) {
    setNormalizedOn(1, t);
}
void ScrollRect::setHorizontalNormalizedPosition(double t) {
    setNormalizedOn(0, t);
}

void ScrollRect::moveContent(Vec2 d) {
    Node* c = content.get();
    if (!c) return;
    c->setWorldPosition(c->worldPosition() + Vec3(d, 0));
}

void ScrollRect::clamp() {
    Node* c = content.get();
    if (!c) return;
    const Rect cr = c->worldRect(), vr = view()->worldRect();
    Vec2 d;
    // content smaller than the view sits at the top left; larger content never leaves a gap
    if (cr.h <= vr.h)
        d.y = vr.yMax() - cr.yMax();
    else if (cr.yMax() < vr.yMax())
        d.y = vr.yMax() - cr.yMax();
    else if (cr.y > vr.y)
        d.y = vr.y - cr.y;
    if (cr.w <= vr.w)
        d.x = vr.x - cr.x;
    else if (cr.x > vr.x)
        d.x = vr.x - cr.x;
    else if (cr.xMax() < vr.xMax())
        d.x = vr.xMax() - cr.xMax();
    // A locked axis is not corrected, even if the content lies off the edge there.
    if (!vertical) d.y = 0;
    if (!horizontal) d.x = 0;
    if (d.x != 0 || d.y != 0) moveContent(d);
}

void ScrollRect::syncBars() {
    Node* c = content.get();
    if (!c) return;
    const Rect cr = c->worldRect(), vr = view()->worldRect();
    if (verticalScrollbar) {
        // The size goes first because setting the value lays out the handle from it. The value is
        // set without notifying, or the bar's listener from start() would move the content again.
        verticalScrollbar->size = cr.h > 0 ? std::min(1.0, vr.h / cr.h) : 1;
        verticalScrollbar->setValueWithoutNotify(verticalNormalizedPosition());
    }
    if (horizontalScrollbar) {
        horizontalScrollbar->size = cr.w > 0 ? std::min(1.0, vr.w / cr.w) : 1;
        horizontalScrollbar->setValueWithoutNotify(horizontalNormalizedPosition());
    }
    const Vec2 now{horizontalNormalizedPosition(), verticalNormalizedPosition()};
    if (now != lastNormalized_) {
        // Real positions lie in 0..1, so the initial -1 marks that none was recorded yet; the
        // first one is stored without a signal. Storing before signalling lets a listener scroll
        // from inside the signal.
        const bool first = lastNormalized_.x < 0;
        lastNormalized_ = now;
        if (!first) onValueChanged(now);
    }
}

// Picks up changes to the content or the viewport made elsewhere, such as a resize.
void ScrollRect::update() {
    clamp();
    syncBars();
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    dragStartPointer_ = e.canvasPosition();
    if (Node* c = content.get()) dragStartContent_ = c->worldPosition().xy();
}

void ScrollRect::onDrag(PointerEventData& e) {
    Node* c = content.get();
    if (!c) return;
    Vec2 d = e.canvasPosition() - dragStartPointer_;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    const Vec3 now = c->worldPosition();
    // Placed from the drag's start, not from the last event, so movement cut off by clamp() does
    // not add up: after overshooting an edge by 50, the pointer must come back 50 before the
    // content follows.
    c->setWorldPosition({dragStartContent_.x + d.x, dragStartContent_.y + d.y, now.z});
    clamp();
    syncBars();
}

void ScrollRect::onEndDrag(PointerEventData&) {
    clamp();
    syncBars();
}

void ScrollRect::onScroll(PointerEventData& e) {
    // y is negated: a positive wheel step moves the content down and reveals what is above it.
    Vec2 d{e.scrollDelta.x * scrollSensitivity, -e.scrollDelta.y * scrollSensitivity};
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    moveContent(d);
    clamp();
    syncBars();
}

// Drop-down.

namespace {
class DropdownItem : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
  public:
    // Takes the press here, since the list is a child of the drop-down, which handles presses
    // itself.
    void onPointerDown(PointerEventData&) override {}
    Dropdown* owner = nullptr;
    int index = 0;
    void onPointerClick(PointerEventData&) override {
        // Copied first, because hide() destroys the list that this item belongs to.
        Dropdown* d = owner;
        const int i = index;
        if (!d) return;
        d->hide();
        d->setValue(i);
    }
};

// Lies behind the open list and across the whole canvas, so that a click outside the list closes
// it.
class DropdownBlocker : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
  public:
    void onPointerDown(PointerEventData&) override {}
    Dropdown* owner = nullptr;
    void onPointerClick(PointerEventData&) override {
        if (owner) owner->hide();
    }
};

// The outermost canvas at or above n, or null; show() then opens the list without a blocker.
Node* canvasRoot(Node* n) {
    Node* top = nullptr;
    for (; n; n = n->parent())
        if (n->getComponent<Canvas>()) top = n;
    return top;
}
}  // namespace

void Dropdown::fields(FieldVisitor& v) {
    Selectable::fields(v);
    v.field("options", options);
    v.field("captionText", captionText);
    v.field("itemHeight", itemHeight);
    v.field("value", value_);
}

void Dropdown::start() {
    refreshShownValue();
}

void Dropdown::setValue(int v) {
    // Without options the upper bound would be -1, below the lower one, so that case is taken
    // apart and gives 0.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    const bool changed = v != value_;
    value_ = v;
    refreshShownValue();
    if (changed) onValueChanged(value_);
}

void Dropdown::setValueWithoutNotify(int v) {
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    // With no options, value 0 is not below the count of 0 and the caption is emptied instead of
    // reading options[0].
    if (captionText)
        captionText->text = value_ < static_cast<int>(options.size()) ? options[value_] : std::string{};
}

void Dropdown::show() {
    if (expanded() || !node()) return;
    if (Node* top = canvasRoot(node())) {
        Node* b = top->createChild("Blocker");
        b->setAnchors({0, 0}, {1, 1});
        b->setSizeDelta({0, 0});
        auto* c = b->addComponent<Canvas>();
        c->overrideSorting = true;
        c->sortingLayer = "UI";
        c->sortingOrder = 29999;
        b->addComponent<Image>()->color = Color::clear();
        b->addComponent<DropdownBlocker>()->owner = this;
        blocker_ = NodeRef(b);
    }
    Node* list = node()->createChild("Dropdown List");
    // Anchored to the drop-down's bottom edge with the pivot at the list's top, so it hangs below:
    // three options of height 40 make it 120 high, with the third item at -80.
    list->setAnchors({0, 0}, {1, 0});
    list->setPivot({0.5, 1});
    list->setSizeDelta({0, itemHeight * static_cast<double>(options.size())});
    auto* c = list->addComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingLayer = "UI";
    // One above the blocker, so the options stay reachable while everything lower is covered.
    c->sortingOrder = 30000;
    list->addComponent<Image>();
    for (size_t i = 0; i < options.size(); ++i) {
        Node* item = list->createChild("Item " + std::to_string(i) + ": " + options[i]);
        item->setAnchors({0, 1}, {1, 1});
        item->setPivot({0.5, 1});
        item->setSizeDelta({0, itemHeight});
        item->setAnchoredPosition({0, -itemHeight * static_cast<double>(i)});
        item->addComponent<Image>()->color =
            i == static_cast<size_t>(value_) ? Color{0.8, 0.8, 0.8, 1} : Color::white();
        auto* it = item->addComponent<DropdownItem>();
        it->owner = this;
        it->index = static_cast<int>(i);
        Node* label = item->createChild("Item Label");
        label->setAnchors({0, 0}, {1, 1});
        label->setSizeDelta({-20, 0});
        auto* t = label->addComponent<Text>();
        t->text = options[i];
        t->color = Color::black();
        t->alignment = TextAnchor::MiddleLeft;
        // Leaves the pointer to the item behind the label.
        t->raycastTarget = false;
        if (captionText) t->fontSize = captionText->fontSize;
    }
    list_ = NodeRef(list);
}

void Dropdown::hide() {
    Engine* e = node() ? node()->engine() : nullptr;
    for (NodeRef* r : {&list_, &blocker_})
        if (Node* n = r->get()) {
            if (e) e->destroy(n);
            // The node is still used after destroy(), so this relies on destruction not being
            // immediate; deactivating hides it at once. Clearing the reference makes expanded()
            // false straight away, and a second hide() finds nothing to do.
            n->setActive(false);
            *r = NodeRef();
        }
}

// Walks up from the node under the pointer, as the list sits below this node and its clicks could
// otherwise toggle it. While closed, list_.get() is null and matches no node in the walk.
void Dropdown::onPointerClick(PointerEventData& e) {
    if (!isInteractable()) return;
    // a click inside the open list is the list's
    for (Node* n = e.pointerEnter; n; n = n->parent())
        if (n == list_.get()) return;
    if (expanded())
        hide();
    else
        show();
}

// Input field.

void InputField::fields(FieldVisitor& v) {
    Selectable::fields(v);
    v.field("text", text_);
    v.field("textComponent", textComponent);
    v.field("placeholder", placeholder);
    v.field("characterLimit", characterLimit);
    show();
}

void InputField::show() {
    if (textComponent) textComponent->text = text_;
    if (placeholder && placeholder->node()) placeholder->node()->setActive(text_.empty());
}

void InputField::setText(std::string t) {
    if (characterLimit > 0) {
        // The limit counts code points, so a cut never splits a multi-byte character. The
        // comparison comes after the cut: with a limit of 3, setting "abcd" over "abc" changes
        // nothing and does not signal.
        auto cps = decodeUtf8(t);
        if (cps.size() > static_cast<size_t>(characterLimit)) t = encodeUtf8(cps.substr(0, characterLimit));
    }
    if (t == text_) return;
    text_ = std::move(t);
    show();
    onValueChanged(text_);
}

// Needs both the field's own flag and the event system's selection. A set flag without the
// selection tells update() that the focus went elsewhere.
bool InputField::isFocused() const {
    auto* ev = eventsOf(*this);
    return focused_ && ev && ev->selected() == node();
}

void InputField::activate() {
    if (!isInteractable()) return;
    focused_ = true;
    if (auto* ev = eventsOf(*this)) ev->setSelected(node());
}

void InputField::deactivate() {
    if (!focused_) return;
    // Cleared before the signal, so a listener that calls deactivate() again does not end the edit
    // twice.
    focused_ = false;
    onEndEdit(text_);
}

void InputField::onPointerClick(PointerEventData&) {
    activate();
}

void InputField::update() {
    if (!focused_) return;
    if (!isFocused()) {
        deactivate();
        return;
    }
    Engine* e = node()->engine();
    if (!e) return;
    Input& in = e->input();
    std::u32string cps = decodeUtf8(text_);
    bool changed = false;
    // Control characters are dropped here; Backspace and Return are handled as keys below. The
    // limit is checked for each character, so a long input fills the remaining room and the rest
    // is lost.
    for (char32_t c : decodeUtf8(in.typedText()))
        if (c >= 0x20 && c != 0x7F &&
            (characterLimit <= 0 || cps.size() < static_cast<size_t>(characterLimit))) {
            cps.push_back(c);
            changed = true;
        }
    if (in.getKeyDown(Key::Backspace) && !cps.empty()) {
        cps.pop_back();
        changed = true;
    }
    // One call for all of this frame's edits, hence at most one onValueChanged. It precedes Return
    // so that onEndEdit receives the characters typed in the same frame.
    if (changed) setText(encodeUtf8(cps));
    if (in.getKeyDown(Key::Return)) {
        deactivate();
        // An onEndEdit listener may have selected another object, and that selection is kept.
        if (auto* ev = eventsOf(*this); ev && ev->selected() == node()) ev->setSelected(nullptr);
    }
}

}  // namespace engine
