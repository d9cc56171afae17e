#pragma once
// 2D trigger overlap: axis-aligned boxes tested after every fixed step. When two boxes start to
// overlap, every behaviour on each box's node gets onTriggerEnter2D(the other box); when they stop
// (they moved apart, one went inactive, was disabled or was destroyed), onTriggerExit2D.

#include <map>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {

class Engine;

class BoxCollider2D : public Behaviour {
  public:
    Vec2 size{100, 100};  // in the node's local units
    Vec2 offset;
    bool isTrigger = true;

    void fields(FieldVisitor& v) override;
    void awake() override;
    void onDestroy() override;
    // The box in world space.
    Rect worldBox() const;
};

class Physics2D {
  public:
    explicit Physics2D(Engine& e);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    void add(BoxCollider2D* c);
    // Ends the collider's contacts (with exit callbacks) and forgets it.
    void remove(BoxCollider2D* c);
    // Tests every pair now (the engine does this after each fixed step).
    void step();
    bool touching(const BoxCollider2D* a, const BoxCollider2D* b) const;
    size_t contactCount() const { return contacts_.size(); }

  private:
    using Pair = std::pair<BoxCollider2D*, BoxCollider2D*>;
    static Pair key(BoxCollider2D* a, BoxCollider2D* b) { return a < b ? Pair{a, b} : Pair{b, a}; }
    static void notify(BoxCollider2D* self, BoxCollider2D* other, bool enter);
    // Forgets colliders freed without being destroyed (their node was dropped outside the tree).
    void prune();
    Engine& e_;
    std::vector<ComponentRef<BoxCollider2D>> colliders_;
    std::map<Pair, std::pair<ComponentRef<BoxCollider2D>, ComponentRef<BoxCollider2D>>> contacts_;
    int hook_ = 0;
};

}  // namespace engine
