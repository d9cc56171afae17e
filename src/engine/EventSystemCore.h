#pragma once
// The engine's pointer event processing (see Events.h for what is sent when). One per engine; it runs
// as a frame hook before the behaviours' updates and reads the engine's Input.

#include <vector>

#include "engine/Events.h"
#include "engine/Node.h"

namespace engine {

class Engine;

class EventSystemCore {
  public:
    explicit EventSystemCore(Engine& e);
    ~EventSystemCore();
    EventSystemCore(const EventSystemCore&) = delete;
    EventSystemCore& operator=(const EventSystemCore&) = delete;

    // Handles the pointer events of this frame (the engine calls it once a frame).
    void process();

    Node* hovered() const { return enter_.get(); }
    Node* pressed() const { return press_.get(); }
    Node* dragged() const { return dragging_ ? drag_.get() : nullptr; }
    Node* selected() const { return selected_.get(); }
    void setSelected(Node* n);
    // Whether a raycast target of the UI lies under the pointer now.
    bool isPointerOverGameObject() const;
    // The front-most raycast target under a screen point.
    Node* raycastScreen(Vec2 screen) const;

    int dragThreshold() const { return threshold_; }
    void setDragThreshold(int px) { threshold_ = px < 0 ? 0 : px; }
    const PointerEventData& pointer() const { return data_; }

  private:
    void hover(Node* hit);
    void press(Vec2 p, int button);
    void move(Vec2 p);
    void release(Vec2 p);
    void scroll(Vec2 delta);

    Engine& e_;
    PointerEventData data_;
    NodeRef enter_, press_, drag_, selected_;
    std::vector<NodeRef> chain_;  // the hovered object and its parents
    bool pressedNow_ = false, dragging_ = false, eligibleForClick_ = false, seen_ = false;
    int threshold_ = 10;
    int hook_ = 0;
};

}  // namespace engine
