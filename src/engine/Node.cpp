#include "engine/Node.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!on && awoken_) Engine::guard("onDisable", [this] { onDisable(); });
}

bool Behaviour::isActiveAndEnabled() const {
    Node* n = node();
    return enabled_ && n && !n->destroyed() && n->engine() && n->activeInHierarchy();
}

std::shared_ptr<Node> Node::create(std::string name) { return std::shared_ptr<Node>(new Node(std::move(name))); }

Node::~Node() = default;

int Node::siblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    const int from = siblingIndex();
    auto self = sib[from];
    sib.erase(sib.begin() + from);
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, self);
}

void Node::setParent(Node* p) {
    if (p == parent_) return;
    for (Node* a = p; a; a = a->parent_)
        if (a == this) return;  // no cycles
    auto self = shared_from_this();
    Engine* e = engine_;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
        parent_ = nullptr;
    } else if (e) {
        auto& roots = e->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), self), roots.end());
    }
    if (p) {
        p->children_.push_back(self);
        parent_ = p;
        if (p->engine_ != e) setEngineRecursive(p->engine_);
        if (p->engine_) p->engine_->nodeJoined(this);
    } else {
        setEngineRecursive(nullptr);
    }
}

Node* Node::addChild(std::shared_ptr<Node> child) {
    Node* raw = child.get();
    if (raw->parent_ == this) return raw;
    if (raw->parent_ || raw->engine_) {
        raw->setParent(this);
        return raw;
    }
    children_.push_back(std::move(child));
    raw->parent_ = this;
    if (engine_) {
        raw->setEngineRecursive(engine_);
        engine_->nodeJoined(raw);
    }
    return raw;
}

Node* Node::createChild(std::string name) { return addChild(create(std::move(name))); }

Node* Node::find(std::string_view path) const {
    const Node* cur = this;
    size_t pos = 0;
    while (cur && pos <= path.size()) {
        const size_t slash = path.find('/', pos);
        const std::string_view seg = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (!seg.empty()) {
            const Node* next = nullptr;
            for (auto& c : cur->children_)
                if (!c->destroyed_ && c->name_ == seg) {
                    next = c.get();
                    break;
                }
            cur = next;
        }
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    return const_cast<Node*>(cur);
}

Node* Node::findDeep(std::string_view name) const {
    for (auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name) return c.get();
        if (Node* f = c->findDeep(name)) return f;
    }
    return nullptr;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::setActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    if (on) {
        if (engine_) engine_->wake(this);
    } else {
        // onDisable for every awake behaviour below that was active
        std::vector<Node*> stack{this};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            for (auto& c : n->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_ && b->enabled_)
                    Engine::guard("onDisable", [b] { b->onDisable(); });
            for (auto& ch : n->children_)
                if (ch->active_) stack.push_back(ch.get());
        }
    }
}

Component* Node::attachComponent(std::unique_ptr<Component> c) {
    c->node_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (engine_ && activeInHierarchy())
        if (auto* b = dynamic_cast<Behaviour*>(raw)) engine_->registerBehaviour(b);
    return raw;
}

void Node::removeComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->awoken_) Engine::guard("onDestroy", [b] { b->onDestroy(); });
        if (engine_) {
            auto& v = engine_->behaviours_;
            std::replace(v.begin(), v.end(), b, static_cast<Behaviour*>(nullptr));
            auto& s = engine_->toStart_;
            s.erase(std::remove(s.begin(), s.end(), b), s.end());
        }
    }
    components_.erase(it);
}

void Node::setEngineRecursive(Engine* e) {
    engine_ = e;
    for (auto& c : children_) c->setEngineRecursive(e);
}

}  // namespace engine
