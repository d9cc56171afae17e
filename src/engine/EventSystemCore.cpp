/*
 * Turns the frame's pointer input into hover, press, click, drag, drop and scroll events for
 * nodes. A frame hook takes the input events in order, finds the node under the pointer and calls
 * the matching handlers. data_ is one shared record passed to the handlers, so it is updated
 * before they are called. press fixes the targets press_ and drag_, move may turn the press into a
 * drag, and release sends the closing events and clears both.
 */
#include "engine/EventSystemCore.h"

#include <algorithm>

#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Ui.h"

namespace engine {

Vec2 PointerEventData::canvasPosition() const {
    Engine* e = engine ? engine : Engine::current();
    return e ? e->input().screenToCanvas(position) : position;
}

EventSystemCore::EventSystemCore(Engine& e) : e_(e) {
    data_.engine = &e;
    hook_ = e.addFrameHook([this] { process(); });
}

EventSystemCore::~EventSystemCore() = default;

Node* EventSystemCore::raycastScreen(Vec2 screen) const {
    return raycast(e_, e_.input().screenToCanvas(screen));
}

bool EventSystemCore::isPointerOverGameObject() const {
    return raycastScreen(e_.input().pointerPosition()) != nullptr;
}

void EventSystemCore::setSelected(Node* n) {
    Node* old = selected_.get();
    if (old == n) return;
    // Replaced before the old field is deactivated, so code run by that call sees the new
    // selection. Only an InputField is told that it lost it.
    selected_ = NodeRef(n);
    if (old)
        if (auto* f = old->getComponent<InputField>()) f->deactivate();
}

void EventSystemCore::process() {
    const auto events = e_.input().pointerEvents();  // a handler may inject more
    for (auto& ev : events) {
        seen_ = true;
        switch (ev.kind) {
            case Input::PointerEvent::Kind::Move:
                move(ev.position);
                break;
            case Input::PointerEvent::Kind::Press:
                press(ev.position, ev.button);
                break;
            case Input::PointerEvent::Kind::Release:
                release(ev.position);
                break;
            case Input::PointerEvent::Kind::Scroll:
                scroll(ev.scroll);
                break;
        }
    }
    // Things move under a still pointer too.
    if (seen_ && events.empty()) hover(raycastScreen(data_.position));
}

void EventSystemCore::hover(Node* hit) {
    std::vector<NodeRef> chain;
    for (Node* n = hit; n; n = n->parent()) chain.emplace_back(n);
    auto contains = [](const std::vector<NodeRef>& v, const NodeRef& r) {
        return std::find(v.begin(), v.end(), r) != v.end();
    };
    // Going from A to its sibling B under P changes the chain from [A, P] to [B, P]: A gets an
    // exit, then B an enter, and P nothing. The members change before the events, so handlers see
    // the new state.
    const auto old = chain_;
    chain_ = chain;
    enter_ = NodeRef(hit);
    data_.pointerEnter = hit;
    for (auto& r : old)
        if (!contains(chain, r))
            sendEvent<IPointerExitHandler>(r.get(), [&](IPointerExitHandler& h) { h.onPointerExit(data_); });
    for (auto& r : chain)
        if (!contains(old, r))
            sendEvent<IPointerEnterHandler>(r.get(),
                                            [&](IPointerEnterHandler& h) { h.onPointerEnter(data_); });
}

void EventSystemCore::press(Vec2 p, int button) {
    data_.delta = p - data_.position;
    data_.position = p;
    data_.pressPosition = p;
    data_.button = button;
    data_.dragging = false;
    Node* hit = raycastScreen(p);
    hover(hit);
    // Selection follows the press: the nearest interactable selectable, or nothing.
    Node* sel = nullptr;
    for (Node* n = hit; n; n = n->parent())
        if (auto* s = n->getComponent<Selectable>(); s && s->isInteractable()) {
            sel = n;
            break;
        }
    setSelected(sel);
    Node* target = findHandlerNode<IPointerDownHandler>(hit);
    // A node that handles the press takes it; otherwise a click handler does, so that it can get
    // the click on release.
    if (target)
        sendEvent<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.onPointerDown(data_); });
    else
        target = findHandlerNode<IPointerClickHandler>(hit);
    press_ = NodeRef(target);
    drag_ = NodeRef(findHandlerNode<IDragHandler>(hit));
    data_.pointerPress = press_.get();
    data_.pointerDrag = drag_.get();
    pressedNow_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
}

void EventSystemCore::move(Vec2 p) {
    data_.delta = p - data_.position;
    data_.position = p;
    hover(raycastScreen(p));
    if (!pressedNow_) return;
    Node* drag = drag_.get();
    if (!drag) return;
    // Measured from the press, not the last move: with a threshold of 10 and a press at (100,
    // 100), (106, 100) is too near and (106, 108) starts the drag. That same move also sends the
    // first onDrag.
    if (!dragging_ && (p - data_.pressPosition).length() >= threshold_) {
        dragging_ = true;
        data_.dragging = true;
        sendEvent<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.onBeginDrag(data_); });
        // An object that takes both press and drag keeps the press, so a click can still follow
        // its drag.
        if (press_.get() != drag) {
            // the press turns into a drag of another object: no click for it
            sendEvent<IPointerUpHandler>(press_.get(), [&](IPointerUpHandler& h) { h.onPointerUp(data_); });
            eligibleForClick_ = false;
            press_ = NodeRef();
            data_.pointerPress = nullptr;
        }
    }
    if (dragging_ && drag_.get())
        sendEvent<IDragHandler>(drag_.get(), [&](IDragHandler& h) { h.onDrag(data_); });
}

void EventSystemCore::release(Vec2 p) {
    // A release elsewhere first counts as a move, so a drag can start or catch up before it ends.
    if (p != data_.position) move(p);
    data_.delta = {};
    Node* hit = raycastScreen(p);
    hover(hit);
    if (!pressedNow_) return;
    pressedNow_ = false;
    Node* pressed = press_.get();
    if (pressed) {
        sendEvent<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(data_); });
        // The click must end on the object that took the press. press_ is read again because
        // onPointerUp may have destroyed it.
        if (eligibleForClick_ && press_.get() && findHandlerNode<IPointerClickHandler>(hit) == press_.get())
            sendEvent<IPointerClickHandler>(press_.get(),
                                            [&](IPointerClickHandler& h) { h.onPointerClick(data_); });
    }
    // The drop goes out before the end of the drag, and pointerDrag is cleared after both, so a
    // drop handler can still see what was dragged.
    if (dragging_) {
        if (Node* drop = findHandlerNode<IDropHandler>(hit))
            sendEvent<IDropHandler>(drop, [&](IDropHandler& h) { h.onDrop(data_); });
        if (drag_.get())
            sendEvent<IEndDragHandler>(drag_.get(), [&](IEndDragHandler& h) { h.onEndDrag(data_); });
    }
    dragging_ = false;
    data_.dragging = false;
    press_ = NodeRef();
    drag_ = NodeRef();
    data_.pointerPress = data_.pointerDrag = nullptr;
}

void EventSystemCore::scroll(Vec2 d) {
    data_.scrollDelta = d;
    if (Node* n = findHandlerNode<IScrollHandler>(raycastScreen(data_.position)))
        sendEvent<IScrollHandler>(n, [&](IScrollHandler& h) { h.onScroll(data_); });
    // Cleared so later events don't carry an old scroll.
    data_.scrollDelta = {};
}

}  // namespace engine
