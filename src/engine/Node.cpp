/*
 * Keeps a tree of named nodes with rectangles and runs callbacks on the behaviours they carry. A
 * parent owns its children through shared pointers while a child points back with a plain one, so
 * setParent and addChild change both sides together and hand the parent's engine down the subtree.
 * Sizes and positions are not cached: they are worked out from anchors, pivot and scale by walking
 * up the parents at each call. Callbacks go through Engine::guard, and the enabled and active
 * flags are changed before onDisable runs.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Behaviour::~Behaviour() {
    // A node freed while its engine still lists it (one that left the tree without being destroyed).
    if (owner_) owner_->forgetBehaviour(this);
}

// Setting the current value again does nothing, so onDisable runs once per switch-off. A behaviour
// that has not been awoken gets no call.
void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!on && awoken_) Engine::guard("onDisable", [this] { onDisable(); });
}

void Behaviour::addMethod(std::string name, std::function<void()> f) {
    // Replacing in place keeps the names unique; the lookups stop at the first match.
    for (auto& m : methods_)
        if (m.first == name) {
            m.second = std::move(f);
            return;
        }
    methods_.emplace_back(std::move(name), std::move(f));
}

bool Behaviour::hasMethod(std::string_view name) const {
    for (auto& m : methods_)
        if (m.first == name) return true;
    return false;
}

bool Behaviour::callMethod(std::string_view name) {
    for (auto& m : methods_)
        if (m.first == name) {
            auto f = m.second;  // the method may replace itself
            Engine::guard("method", f);
            // True means the name was found; it does not report how the call went.
            return true;
        }
    return false;
}

bool Behaviour::isActiveAndEnabled() const {
    Node* n = node();
    return enabled_ && n && !n->destroyed() && n->engine() && n->activeInHierarchy();
}

std::shared_ptr<Node> Node::create(std::string name) {
    // The constructor is private, so std::make_shared cannot reach it. A shared owner is needed
    // because setParent calls shared_from_this.
    return std::shared_ptr<Node>(new Node(std::move(name)));
}

Node::~Node() = default;

// A node without a parent answers 0, the same as a first child.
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
    // This copy keeps the node alive while it is out of the list.
    auto self = sib[from];
    sib.erase(sib.begin() + from);
    // Clamped after the removal, so the index counts places among the other siblings: with three
    // children, moving the first to 2 leaves two others and puts it last.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, self);
}

void Node::setParent(Node* p) {
    if (p == parent_) return;
    // The walk starts at p itself, so a node is also refused as its own parent.
    for (Node* a = p; a; a = a->parent_)
        if (a == this) return;  // no cycles
    // Erasing the list entry below may drop the last owner, so this one holds the node until its
    // new parent lists it.
    auto self = shared_from_this();
    Engine* e = engine_;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
        parent_ = nullptr;
    } else if (e) {
        // A node with an engine but no parent can stand in the engine's own root list, and has to
        // leave it before it hangs under p.
        auto& roots = e->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), self), roots.end());
    }
    if (p) {
        p->children_.push_back(self);
        parent_ = p;
        // A move within one engine skips the recursive walk but still reports nodeJoined. Moving
        // under a parent outside any engine clears the engine of the whole subtree.
        if (p->engine_ != e) setEngineRecursive(p->engine_);
        if (p->engine_) p->engine_->nodeJoined(this);
    } else {
        setEngineRecursive(nullptr);
    }
}

Node* Node::addChild(std::shared_ptr<Node> child) {
    Node* raw = child.get();
    if (raw->parent_ == this) return raw;
    // A node that already has a place must leave its old list first, which setParent takes care
    // of.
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

Node* Node::createChild(std::string name) {
    return addChild(create(std::move(name)));
}

Node* Node::find(std::string_view path) const {
    const Node* cur = this;
    size_t pos = 0;
    // pos may equal the length, as after the slash in "a/": the last segment is then empty and
    // skipped, so the answer is a. In the same way "a//b" means "a/b".
    while (cur && pos <= path.size()) {
        const size_t slash = path.find('/', pos);
        const std::string_view seg =
            path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (!seg.empty()) {
            const Node* next = nullptr;
            // The first live match is final: if two children are called a and only the second
            // holds b, "a/b" finds nothing.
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
    return findDeepIn(children_, name);
}

Node* Node::findDeepIn(const std::vector<std::shared_ptr<Node>>& nodes, std::string_view name) {
    for (auto& c : nodes) {
        // A destroyed node hides its whole subtree from the search.
        if (c->destroyed_) continue;
        if (c->name_ == name) return c.get();
        if (Node* f = c->findDeep(name)) return f;
    }
    return nullptr;
}

// With equal anchors the size delta is the size and the parent is not asked. Otherwise, with x
// anchors 0 and 1, a parent 200 wide and a delta of -20, the width is 180.
Vec2 Node::size() const {
    if (anchorMin_ == anchorMax_) return sizeDelta_;
    const Vec2 ps = parent_ ? parent_->size() : Vec2{};
    return sizeDelta_ + (anchorMax_ - anchorMin_).mul(ps);
}

void Node::setSize(Vec2 s) {
    if (anchorMin_ == anchorMax_) {
        sizeDelta_ = s;
        return;
    }
    // The inverse of size(): under the same parent of 200, asking for 180 stores -20. A later
    // change of the parent's size changes this node's size too.
    const Vec2 ps = parent_ ? parent_->size() : Vec2{};
    sizeDelta_ = s - (anchorMax_ - anchorMin_).mul(ps);
}

Rect Node::localRect() const {
    const Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

namespace {
// Where the pivot sits, in the parent's space, when the anchored position is zero.
Vec2 anchorReference(const Node& n) {
    const Node* p = n.parent();
    if (!p) return {};
    const Vec2 ps = p->size();
    // The parent's lower corner seen from its pivot: (-100, -50) for a size of 200 by 100 and a
    // centred pivot. Anchors both at (1, 1) then give (100, 50).
    const Vec2 pmin = p->pivot().mul(ps) * -1.0;
    const Vec2 amin = n.anchorMin(), amax = n.anchorMax();
    return pmin + amin.mul(ps) + (amax - amin).mul(ps).mul(n.pivot());
}
}  // namespace

Vec3 Node::localPosition() const {
    return Vec3(anchorReference(*this) + anchoredPos_, z_);
}

void Node::setLocalPosition(Vec3 p) {
    // Only the offset from the anchors' reference point is stored, so resizing the parent can
    // shift the local position.
    anchoredPos_ = p.xy() - anchorReference(*this);
    z_ = p.z;
}

Vec3 Node::worldScale() const {
    Vec3 s = scale_;
    for (const Node* n = parent_; n; n = n->parent_) s = s.mul(n->scale_);
    return s;
}

Vec3 Node::worldPosition() const {
    if (!parent_) return localPosition();
    // The offset is scaled by the scales of the parents, not by this node's own; rotation plays no
    // part.
    return parent_->worldPosition() + parent_->worldScale().mul(localPosition());
}

void Node::setWorldPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    const Vec3 pw = parent_->worldPosition(), ps = parent_->worldScale();
    // On an axis where the parent's scale is 0 no local value can reach p, so 0 is stored.
    // Otherwise a parent at x 100 with scale 2 and a target of 160 gives a local 30.
    auto div = [](double a, double b) { return b == 0 ? 0.0 : a / b; };
    setLocalPosition({div(p.x - pw.x, ps.x), div(p.y - pw.y, ps.y), div(p.z - pw.z, ps.z)});
}

Rect Node::worldRect() const {
    const Vec3 w = worldPosition(), s = worldScale();
    const Rect r = localRect();
    Rect out{w.x + r.x * s.x, w.y + r.y * s.y, r.w * s.x, r.h * s.y};
    // A negative scale yields a negative extent, so the corner moves and the sign flips: x 0,
    // width 100 and scale -1 become a rectangle from -100 to 0.
    if (out.w < 0) out = {out.x + out.w, out.y, -out.w, out.h};
    if (out.h < 0) out = {out.x, out.y + out.h, out.w, -out.h};
    return out;
}

Vec2 Node::worldToLocal(Vec2 p) const {
    const Vec3 w = worldPosition(), s = worldScale();
    return {s.x == 0 ? 0 : (p.x - w.x) / s.x, s.y == 0 ? 0 : (p.y - w.y) / s.y};
}

Vec2 Node::localToWorld(Vec2 p) const {
    const Vec3 w = worldPosition(), s = worldScale();
    return {w.x + p.x * s.x, w.y + p.y * s.y};
}

bool Node::visibleInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_ || n->scale_.x == 0 || n->scale_.y == 0) return false;
    return true;
}

int Node::sendMessage(std::string_view method) {
    int n = 0;
    // Gathered before the first call, because a method that adds a component could reallocate
    // components_ during the walk.
    std::vector<Behaviour*> bs;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) bs.push_back(b);
    for (Behaviour* b : bs)
        if (b->hasMethod(method) && b->callMethod(method)) ++n;
    return n;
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
            // A child that is inactive itself is passed over with everything below it, since that
            // part was already off.
            for (auto& ch : n->children_)
                if (ch->active_) stack.push_back(ch.get());
        }
    }
}

Component* Node::attachComponent(std::unique_ptr<Component> c) {
    c->node_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // Outside an engine, or under an inactive node, a behaviour is stored but not registered here.
    if (engine_ && activeInHierarchy())
        if (auto* b = dynamic_cast<Behaviour*>(raw)) engine_->registerBehaviour(b);
    return raw;
}

void Node::removeComponent(Component* c) {
    // c is only compared here, so a pointer that is not one of this node's components is ignored.
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        // onDestroy runs while the component is still attached, so it can reach its node. The
        // engine must forget the behaviour before erase frees it.
        if (b->awoken_) Engine::guard("onDestroy", [b] { b->onDestroy(); });
        if (b->owner_) b->owner_->forgetBehaviour(b);
    }
    components_.erase(it);
}

void Node::setEngineRecursive(Engine* e) {
    engine_ = e;
    for (auto& c : children_) c->setEngineRecursive(e);
}

}  // namespace engine
