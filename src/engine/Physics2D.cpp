#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Fields.h"

namespace engine {

void BoxCollider2D::fields(FieldVisitor& v) {
    v.field("size", size);
    v.field("offset", offset);
    v.field("isTrigger", isTrigger);
}

void BoxCollider2D::awake() {
    world_ = node()->engine();
    if (world_) world_->physics().add(this);
}

void BoxCollider2D::onDestroy() {
    if (world_) world_->physics().remove(this);
    world_ = nullptr;
}

Rect BoxCollider2D::worldBox() const {
    const Vec3 p = node()->worldPosition(), s = node()->worldScale();
    const double w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
    const double cx = p.x + offset.x * s.x, cy = p.y + offset.y * s.y;
    return {cx - w / 2, cy - h / 2, w, h};
}

Physics2D::Physics2D(Engine& e) : e_(e) {
    hook_ = e.addFixedHook([this] { step(); });
}

Physics2D::~Physics2D() = default;

void Physics2D::add(BoxCollider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void Physics2D::notify(BoxCollider2D* self, BoxCollider2D* other, bool enter) {
    Node* n = self->node();
    if (!n) return;
    std::vector<Behaviour*> bs;
    for (auto& c : n->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b != self) bs.push_back(b);
    for (Behaviour* b : bs)
        Engine::guard(enter ? "onTriggerEnter2D" : "onTriggerExit2D",
                      [&] { enter ? b->onTriggerEnter2D(other) : b->onTriggerExit2D(other); });
}

void Physics2D::remove(BoxCollider2D* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    std::vector<Pair> ended;
    for (auto& p : contacts_)
        if (p.first == c || p.second == c) ended.push_back(p);
    for (auto& p : ended) contacts_.erase(p);
    for (auto& p : ended) {
        BoxCollider2D* other = p.first == c ? p.second : p.first;
        notify(other, c, false);
        notify(c, other, false);
    }
}

bool Physics2D::touching(const BoxCollider2D* a, const BoxCollider2D* b) const {
    return contacts_.count(key(const_cast<BoxCollider2D*>(a), const_cast<BoxCollider2D*>(b))) > 0;
}

void Physics2D::step() {
    std::vector<std::pair<BoxCollider2D*, Rect>> live;
    for (BoxCollider2D* c : colliders_)
        if (c->isActiveAndEnabled()) live.emplace_back(c, c->worldBox());
    std::set<Pair> now;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j)
            if (live[i].second.w > 0 && live[j].second.w > 0 && live[i].second.overlaps(live[j].second))
                now.insert(key(live[i].first, live[j].first));
    std::vector<Pair> entered, exited;
    std::set_difference(now.begin(), now.end(), contacts_.begin(), contacts_.end(), std::back_inserter(entered));
    std::set_difference(contacts_.begin(), contacts_.end(), now.begin(), now.end(), std::back_inserter(exited));
    contacts_ = std::move(now);
    // A callback may destroy a collider; remove() then takes it out of the lists.
    auto known = [this](BoxCollider2D* c) { return std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end(); };
    for (auto& [a, b] : exited)
        if (known(a) && known(b)) {
            notify(a, b, false);
            notify(b, a, false);
        }
    for (auto& [a, b] : entered)
        if (known(a) && known(b) && contacts_.count({a, b})) {
            notify(a, b, true);
            notify(b, a, true);
        }
}

}  // namespace engine
