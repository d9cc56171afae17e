/*
 * Finds overlapping boxes on each fixed step and tells the behaviours beside them what changed. A
 * collider joins in awake and leaves in onDestroy; step compares the pairs that overlap now with
 * contacts_ from the step before, then sends the exits followed by the enters. Colliders are held
 * as ComponentRefs, which answer null once the node or component is gone, and prune drops those.
 */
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
    if (Engine* e = node()->engine()) e->physics().add(this);
}

void BoxCollider2D::onDestroy() {
    // A collider that left its engine is dropped by the world's next step.
    if (Engine* e = node() ? node()->engine() : nullptr) e->physics().remove(this);
}

Rect BoxCollider2D::worldBox() const {
    const Vec3 p = node()->worldPosition(), s = node()->worldScale();
    // Mirroring keeps the width positive but flips the offset: size 100, offset 10 and scale -2
    // give a width of 200, centred 20 to the left of the node's position.
    const double w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
    const double cx = p.x + offset.x * s.x, cy = p.y + offset.y * s.y;
    return {cx - w / 2, cy - h / 2, w, h};
}

Physics2D::Physics2D(Engine& e) : e_(e) {
    hook_ = e.addFixedHook([this] { step(); });
}

Physics2D::~Physics2D() = default;

void Physics2D::add(BoxCollider2D* c) {
    for (auto& r : colliders_)
        if (r.get() == c) return;
    colliders_.emplace_back(c);
}

void Physics2D::prune() {
    std::erase_if(colliders_, [](const ComponentRef<BoxCollider2D>& r) { return !r.get(); });
    std::erase_if(contacts_,
                  [](const auto& kv) { return !kv.second.first.get() || !kv.second.second.get(); });
}

void Physics2D::notify(BoxCollider2D* self, BoxCollider2D* other, bool enter) {
    Node* n = self->node();
    if (!n) return;
    std::vector<Behaviour*> bs;
    // The collider itself is left out; the node's other behaviours are told.
    for (auto& c : n->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b != self) bs.push_back(b);
    for (Behaviour* b : bs)
        Engine::guard(enter ? "onTriggerEnter2D" : "onTriggerExit2D",
                      [&] { enter ? b->onTriggerEnter2D(other) : b->onTriggerExit2D(other); });
}

void Physics2D::remove(BoxCollider2D* c) {
    std::erase_if(colliders_, [c](const ComponentRef<BoxCollider2D>& r) { return r.get() == c || !r.get(); });
    // The pairs are gathered before prune, which would already drop them when c's node counts as
    // destroyed, and their exits would be lost.
    std::vector<Pair> ended;
    for (auto& [p, refs] : contacts_)
        if (p.first == c || p.second == c) ended.push_back(p);
    // Erased before the callbacks, so touching answers false inside them.
    for (auto& p : ended) contacts_.erase(p);
    prune();
    for (auto& p : ended) {
        BoxCollider2D* other = p.first == c ? p.second : p.first;
        notify(other, c, false);
        notify(c, other, false);
    }
}

bool Physics2D::touching(const BoxCollider2D* a, const BoxCollider2D* b) const {
    // key orders the two pointers, so the arguments may come either way round. The answer is as of
    // the last step, not the current positions.
    return contacts_.count(key(const_cast<BoxCollider2D*>(a), const_cast<BoxCollider2D*>(b))) > 0;
}

void Physics2D::step() {
    prune();
    std::vector<std::pair<BoxCollider2D*, Rect>> live;
    // A disabled or inactive collider stays in colliders_ but not in live, so its contacts end
    // here and can start again once it is back.
    for (auto& r : colliders_)
        if (BoxCollider2D* c = r.get(); c && c->isActiveAndEnabled()) live.emplace_back(c, c->worldBox());
    std::map<Pair, std::pair<ComponentRef<BoxCollider2D>, ComponentRef<BoxCollider2D>>> now;
    // j starts after i, so each pair is tested once: four colliders make six tests.
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j)
            if (live[i].second.w > 0 && live[j].second.w > 0 && live[i].second.overlaps(live[j].second)) {
                const Pair k = key(live[i].first, live[j].first);
                now.emplace(k, std::pair{ComponentRef<BoxCollider2D>(k.first),
                                         ComponentRef<BoxCollider2D>(k.second)});
            }
    std::vector<Pair> entered, exited;
    for (auto& [k, refs] : now)
        if (!contacts_.count(k)) entered.push_back(k);
    for (auto& [k, refs] : contacts_)
        if (!now.count(k)) exited.push_back(k);
    // Stored before the callbacks below, so touching and remove already work on the new state.
    contacts_ = std::move(now);
    // A callback may destroy a collider; remove() then takes it out of the lists.
    auto known = [this](BoxCollider2D* c) {
        for (auto& r : colliders_)
            if (r.get() == c) return true;
        return false;
    };
    for (auto& [a, b] : exited)
        if (known(a) && known(b)) {
            notify(a, b, false);
            notify(b, a, false);
        }
    // An earlier callback may have ended this contact through remove, so the pair must still be in
    // contacts_, or an enter would follow its own exit.
    for (auto& [a, b] : entered)
        if (known(a) && known(b) && contacts_.count({a, b})) {
            notify(a, b, true);
            notify(b, a, true);
        }
}

}  // namespace engine
