/*
 * Fills two shared callback lists and keeps a MonoController in the current engine that runs them.
 * The manager holds the lists itself, so listeners carry over when another engine gets a new
 * behaviour. Both add methods call controller() before they touch a list; the removals go straight
 * to it.
 */
#include "core/MonoUpdateManager.h"

#include <mutex>

#include "engine/Engine.h"

void MonoController::m_DontDestroyOnLoad(engine::Node* node) {
    if (node && node->engine()) node->engine()->dontDestroyOnLoad(node);
}

MonoUpdateManager::MonoUpdateManager() {
    controller();
}

// controller_ is a plain pointer, reused only while node_ still answers an object. Off the main
// thread nothing is created, so a callback added there may wait in its list until a later call on
// the main thread makes the behaviour.
MonoController* MonoUpdateManager::controller() {
    static std::mutex m;  // the manager is reached from any thread
    std::lock_guard<std::mutex> lk(m);
    engine::Engine* e = engine::Engine::current();
    engine::Node* live = node_.get();
    if (live && live->engine() == e) return controller_;
    if (!e || !e->isMainThread()) return live ? controller_ : nullptr;
    engine::Node* n = e->createObject("MonoController");
    MonoController::m_DontDestroyOnLoad(n);
    controller_ = n->addComponent<MonoController>(update_, fixed_);
    node_ = engine::NodeRef(n);
    return controller_;
}

void MonoUpdateManager::AddUpdateListener(Callback c) {
    controller();
    update_->add(std::move(c));
}

void MonoUpdateManager::RemoveUpdateListener(const Callback& c) {
    update_->remove(c);
}

void MonoUpdateManager::AddFixUpdateListener(Callback c) {
    controller();
    fixed_->add(std::move(c));
}

void MonoUpdateManager::RemoveFixUpdateListener(const Callback& c) {
    fixed_->remove(c);
}

namespace {
struct TickRunner {
    std::function<void(int)> action;
    int ticks;
    int count = 0;
    std::function<void()> callback;
};
}  // namespace

void MonoUpdateManager::RunForEveryTick(int ticks, std::function<void(int)> action,
                                        std::function<void()> callback) {
    auto runner = std::make_shared<TickRunner>(
        TickRunner{std::move(action), ticks < 1 ? 1 : ticks, 0, std::move(callback)});
    // Keyed by the runner itself, so the step can remove itself without holding its own delegate.
    const void* key = runner.get();
    // The entry shares the list and the runner, not the manager. With ticks 2, the first step
    // calls action(1); the second removes the entry, then calls action(2) and the callback.
    AddFixUpdateListener(Callback::keyed(key, "RunForEveryTick", [fixed = fixed_, runner, key] {
        TickRunner& r = *runner;
        ++r.count;
        // off the list before the last call, so a throwing last call cannot leave it running
        if (r.count >= r.ticks) fixed->remove(Callback::keyed(key, "RunForEveryTick", [] {}));
        if (r.action) r.action(r.count);
        if (r.count >= r.ticks && r.callback) r.callback();
    }));
}
