#pragma once
// Named nodes in an ordered tree, each carrying components. A node joins the running engine when it
// is put under one of the engine's roots; its behaviours wake then (see Engine).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Node;

// Anything a node carries. Behaviours (with callbacks) derive from Behaviour.
class Component {
public:
    virtual ~Component() = default;
    Node* node() const { return node_; }

private:
    friend class Node;
    Node* node_ = nullptr;
};

class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}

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
    // Moves this node under p (nullptr: detach); local values are kept.
    void setParent(Node* p);
    Node* addChild(std::shared_ptr<Node> child);
    Node* createChild(std::string name);
    // "a/b/c", one segment at a time; names may hold spaces. "" answers this node.
    Node* find(std::string_view path) const;
    // The first descendant (depth first, in child order) with this name.
    Node* findDeep(std::string_view name) const;
    Node* root();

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
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Removes and frees one component of this node (its onDestroy runs first when it is a behaviour).
    void removeComponent(Component* c);

    // Lifetime.
    bool destroyed() const { return destroyed_; }
    std::weak_ptr<Node> handle() { return weak_from_this(); }
    Engine* engine() const { return engine_; }

private:
    friend class Engine;
    explicit Node(std::string name) : name_(std::move(name)) {}
    void setEngineRecursive(Engine* e);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
    Engine* engine_ = nullptr;
};

// A liveness handle: asks whether the node still exists, without keeping it alive.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(Node* n) : ptr_(n ? n->handle() : std::weak_ptr<Node>{}) {}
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

}  // namespace engine
