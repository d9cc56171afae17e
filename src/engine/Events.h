#pragma once
// Pointer events. A component receives an event by implementing the handler interface; an event goes
// to the nearest node, from the one under the pointer up through its parents, that has an active and
// enabled handler for it.
//
// Per frame (before the behaviours' updates) the event system hit-tests the pointer (see Ui.h) and
//   - sends exit and enter as the object under the pointer changes (also while another object's drag
//     runs, so targets can light up under a dragged pointer);
//   - on press: pointer down to the nearest down handler (or the nearest click handler), remembers the
//     nearest drag handler, and selects the pressed object when it carries a Selectable (else clears
//     the selection);
//   - while pressed: once the pointer has moved more than the drag threshold (screen pixels) from the
//     press, begin drag, then drag on every move; if the pressed object is not the drag handler, it gets
//     pointer up and loses its click;
//   - on release: pointer up to the pressed object, click when the release is over the pressed object,
//     end drag to the drag handler, drop to the nearest drop handler under the pointer.

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {

class Engine;

struct PointerEventData {
    Vec2 position;       // screen pixels, origin at the top left, y down
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last event
    int button = 0;      // 0 left, 1 right, 2 middle
    bool dragging = false;
    Node* pointerEnter = nullptr;  // object under the pointer
    Node* pointerPress = nullptr;  // object that took the press
    Node* pointerDrag = nullptr;   // object that takes the drag
    Vec2 scrollDelta;
    // The position in the root canvas's units (origin at the centre, y up).
    Vec2 canvasPosition() const;
    Engine* engine = nullptr;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void onDrop(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void onScroll(PointerEventData& e) = 0;
};

// The nearest node from n upwards with an active, enabled component implementing H; none when none has.
template <class H>
Node* findHandlerNode(Node* n) {
    for (; n; n = n->parent()) {
        if (n->destroyed()) return nullptr;
        for (auto& c : n->components())
            if (dynamic_cast<H*>(c.get())) {
                auto* b = dynamic_cast<Behaviour*>(c.get());
                if (!b || b->enabled()) return n;
            }
    }
    return nullptr;
}

// Calls f on every enabled handler H of the node; answers whether any ran.
template <class H>
bool sendEvent(Node* n, const std::function<void(H&)>& f) {
    if (!n || n->destroyed()) return false;
    std::vector<H*> hs;
    for (auto& c : n->components())
        if (auto* h = dynamic_cast<H*>(c.get())) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b || b->enabled()) hs.push_back(h);
        }
    NodeRef alive(n);
    for (H* h : hs) {
        if (!alive) break;
        Engine::guard("pointer event", [&] { f(*h); });
    }
    return !hs.empty();
}

class EventSystemCore;

// The event system's face in templates ("UIPrefab/UICamera" child 1): every call goes to the running
// engine's event processing.
class EventSystem : public Component {
  public:
    static EventSystem* current();
    Node* currentSelected() const;
    void setSelected(Node* n);
    bool isPointerOverGameObject() const;
    int pixelDragThreshold() const;
    void setPixelDragThreshold(int px);
};

}  // namespace engine
