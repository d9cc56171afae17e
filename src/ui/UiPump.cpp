/*
 * Runs stored callbacks from a component's update() and fixedUpdate(). Adding goes through
 * current(), which makes the component when the running engine has none yet, and both ticks walk
 * copies so that callbacks may change the lists.
 */
#include "ui/UiPump.h"

#include <algorithm>

#include "engine/Engine.h"

namespace {
engine::ComponentRef<UiPump>& live() {
    static engine::ComponentRef<UiPump> ref;
    return ref;
}
}  // namespace

UiPump* UiPump::current() {
    engine::Engine* e = engine::Engine::current();
    if (!e) return nullptr;
    UiPump* p = live().get();
    // A pump belonging to another engine does not count; the new one starts with empty lists.
    if (p && p->node()->engine() == e) return p;
    engine::Node* n = e->createObject("UiPump");
    e->dontDestroyOnLoad(n);
    p = n->addComponent<UiPump>();
    live() = engine::ComponentRef<UiPump>(p);
    return p;
}

void UiPump::addUpdate(const void* owner, Step f) {
    UiPump* p = current();
    if (!p) return;
    for (auto& u : p->updates_)
        if (u.first == owner) {
            u.second = std::move(f);
            return;
        }
    p->updates_.emplace_back(owner, std::move(f));
}

// Uses live() rather than current(), so a removal never creates a pump.
void UiPump::removeUpdate(const void* owner) {
    if (UiPump* p = live().get())
        std::erase_if(p->updates_, [owner](auto& u) { return u.first == owner; });
}

void UiPump::runForEveryTick(int ticks, std::function<void(int)> action, Step callback) {
    UiPump* p = current();
    if (!p) return;
    auto r = std::make_shared<Runner>();
    r->ticks = ticks < 1 ? 1 : ticks;
    r->action = std::move(action);
    r->callback = std::move(callback);
    p->runners_.push_back(std::move(r));
}

void UiPump::update() {
    auto copy = updates_;  // a callback may add or remove callbacks
    for (auto& u : copy) {
        if (!u.second) continue;
        bool stillThere = std::any_of(updates_.begin(), updates_.end(), [&](auto& x) { return x.first == u.first; });
        if (stillThere) u.second();
    }
}

void UiPump::fixedUpdate() {
    // Only the pointers are copied, so counts advance in the shared runners, and a runner added by
    // an action starts on the next fixed step.
    auto copy = runners_;
    for (auto& r : copy) {
        ++r->count;
        if (r->action) engine::Engine::guard("tick runner", [&] { r->action(r->count); });
        if (r->count >= r->ticks) {
            // With ticks at 3, the action gets 1, 2 and 3, and the callback follows within the
            // third step.
            std::erase(runners_, r);
            if (r->callback) engine::Engine::guard("tick runner", [&] { r->callback(); });
        }
    }
}
