#pragma once
// Named nodes in an ordered tree, each carrying components. A node joins the running engine when it
// is put under one of the engine's roots; its behaviours wake then (see Engine).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Engine;
class Node;
class FieldVisitor;
class BoxCollider2D;
class Canvas;
class Graphic;
class RectMask;

// Anything a node carries. Behaviours (with callbacks) derive from Behaviour.
class Component {
  public:
    virtual ~Component() = default;
    Node* node() const { return node_; }
    // The serialized state: what templates set and what a clone copies (see Fields.h).
    virtual void fields(FieldVisitor& v) {}
    // The name the component registry knows this class by ("" when it is not registered).
    std::string typeName() const;
    // Cheap kind tests for the per-frame passes.
    virtual Canvas* asCanvas() { return nullptr; }
    virtual Graphic* asGraphic() { return nullptr; }
    virtual RectMask* asRectMask() { return nullptr; }

  private:
    friend class Node;
    Node* node_ = nullptr;
};

class Behaviour : public Component {
  public:
    ~Behaviour() override;
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    // After every behaviour's update (layout rebuilds).
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}
    // 2D trigger overlap, evaluated on the fixed step (see Physics2D.h).
    virtual void onTriggerEnter2D(BoxCollider2D* other) {}
    virtual void onTriggerExit2D(BoxCollider2D* other) {}

    // Methods callable by name (animation events, event wiring in templates).
    void addMethod(std::string name, std::function<void()> f);
    bool hasMethod(std::string_view name) const;
    // Answers false when this behaviour has no method of that name.
    bool callMethod(std::string_view name);

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // True while the behaviour is enabled and its node is active, live and not destroyed.
    bool isActiveAndEnabled() const;

  private:
    friend class Engine;
    friend class Node;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool registered_ = false;
    Engine* owner_ = nullptr;  // the engine that lists this behaviour
    size_t slot_ = 0;          // its place in that engine's list
    std::vector<std::pair<std::string, std::function<void()>>> methods_;
};

class Node : public std::enable_shared_from_this<Node> {
  public:
    static std::shared_ptr<Node> create(std::string name);
    ~Node();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Tree.
    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Drawn on top of (or below) its siblings.
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    // Moves this node under p (nullptr: detach); local values are kept.
    void setParent(Node* p);
    Node* addChild(std::shared_ptr<Node> child);
    Node* createChild(std::string name);
    // "a/b/c", one segment at a time; names may hold spaces. "" answers this node.
    Node* find(std::string_view path) const;
    // The first descendant (depth first, in child order) with this name.
    Node* findDeep(std::string_view name) const;
    Node* root();

    // Rect transform. The anchored position places the pivot relative to the anchors' reference point
    // in the parent's rectangle; the size is the size delta plus the anchors' span of the parent's size.
    Vec2 anchoredPosition() const { return anchoredPos_; }
    void setAnchoredPosition(Vec2 p) { anchoredPos_ = p; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s) { sizeDelta_ = s; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    // The rectangle's size (sets the size delta so that the size becomes s).
    Vec2 size() const;
    void setSize(Vec2 s);
    // The rectangle in the node's own space (the pivot at the origin).
    Rect localRect() const;
    // Position relative to the parent's pivot, and scale.
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    double localZ() const { return z_; }
    void setLocalZ(double z) { z_ = z; }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) { scale_ = s; }
    void setLocalScale(double s) { scale_ = {s, s, s}; }
    // World space is the root canvas's space (1920 by 1080 reference units, origin at the centre, y up).
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Vec3 worldScale() const;
    // The rectangle in world space.
    Rect worldRect() const;
    // World point to the node's local space and back.
    Vec2 worldToLocal(Vec2 p) const;
    Vec2 localToWorld(Vec2 p) const;
    // Active in the hierarchy and at a non-zero scale here and above (drawn and hit-tested).
    bool visibleInHierarchy() const;

    // Active state.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    // Components.
    template <class T, class... A>
    T* addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attachComponent(std::move(c));
        return raw;
    }
    Component* attachComponent(std::unique_ptr<Component> c);
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    // This node's first T, else its parent's, and so on up.
    template <class T>
    T* getComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->getComponent<T>()) return t;
        return nullptr;
    }
    // Every T on this node and below, depth first in child order.
    template <class T>
    std::vector<T*> getComponentsInChildren() const {
        std::vector<T*> out;
        collectInChildren(out);
        return out;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Calls the named method on every behaviour of this node that has it; answers how many ran.
    int sendMessage(std::string_view method);
    // Removes and frees one component of this node (its onDestroy runs first when it is a behaviour).
    void removeComponent(Component* c);

    // Lifetime.
    bool destroyed() const { return destroyed_; }
    std::weak_ptr<Node> handle() { return weak_from_this(); }
    Engine* engine() const { return engine_; }

  private:
    friend class Engine;
    explicit Node(std::string name) : name_(std::move(name)) {}
    template <class T>
    void collectInChildren(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_)
            if (!ch->destroyed_) ch->collectInChildren(out);
    }
    void setEngineRecursive(Engine* e);
    // The first of the nodes, or of their descendants (depth first), with this name.
    static Node* findDeepIn(const std::vector<std::shared_ptr<Node>>& nodes, std::string_view name);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
    Vec2 anchoredPos_{0, 0}, sizeDelta_{0, 0}, pivot_{0.5, 0.5}, anchorMin_{0.5, 0.5}, anchorMax_{0.5, 0.5};
    double z_ = 0;
    Vec3 scale_{1, 1, 1};
    Engine* engine_ = nullptr;
};

// A liveness handle: asks whether the node still exists, without keeping it alive.
class NodeRef {
  public:
    NodeRef() = default;
    NodeRef(Node* n) : ptr_(n ? n->handle() : std::weak_ptr<Node>{}) {}
    bool operator==(const NodeRef& o) const {
        return !ptr_.owner_before(o.ptr_) && !o.ptr_.owner_before(ptr_);
    }
    Node* get() const {
        auto p = ptr_.lock();
        return (p && !p->destroyed()) ? p.get() : nullptr;
    }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    Node* operator->() const { return get(); }

  private:
    std::weak_ptr<Node> ptr_;
};

// A liveness handle on a component: answers none once its node is gone or the component was removed.
template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(T* c) : node_(c ? c->node() : nullptr), ptr_(c) {}
    T* get() const {
        Node* n = node_.get();
        if (!n || !ptr_) return nullptr;
        for (auto& c : n->components())
            if (c.get() == static_cast<const Component*>(ptr_)) return ptr_;
        return nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

  private:
    NodeRef node_;
    T* ptr_ = nullptr;
};

}  // namespace engine
