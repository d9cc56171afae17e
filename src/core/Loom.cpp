/*
 * Carries work between threads: queued actions run on the main thread in the current Loom's
 * update, and RunAsync sends work the other way, to the thread owner's pool. All shared data lives
 * in one State, so the queues outlast any Loom object and can fill before one exists. A Loom
 * becomes current as it wakes and records the main thread; its dispatch then empties the immediate
 * queue before it looks at the delayed one. A record's finished flag tells a waiting thread that
 * its action was run or dropped.
 */
#include "core/Loom.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

#include "core/Log.h"
#include "core/MonoUpdateManager.h"
#include "core/ThreadOwner.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"

namespace {

struct Wrapped {
    Loom::Work action;
    std::shared_ptr<LoomCallback> record;
};

struct DelayedQueueItem {
    double time;  // due, in engine seconds
    Wrapped item;
};

// The locks are taken one at a time, never nested, and no queued action runs while one is held.
struct State {
    std::mutex actionsLock;
    std::vector<Wrapped> actions;
    std::mutex delayedLock;
    std::vector<DelayedQueueItem> delayed;

    std::atomic<Loom*> current{nullptr};
    std::atomic<std::thread::id> mainThread{};
    std::atomic<double> engineTime{0};  // as of the last frame, for queuing from other threads

    // RunAsync's slots on the thread owner's pool.
    std::mutex poolLock;
    std::condition_variable poolCv;
    int running = 0;  // items handed to the pool and not finished
    // Copy of running that numThreads() reads without poolLock.
    std::atomic<int> numThreads{0};
};

State& state() {
    static State* s = new State;  // never freed: worker threads may queue during exit
    return *s;
}

// Other threads get the time of the last dispatch: if that was 12.0, a delay of 0.5 queued from a
// worker is due at 12.5.
double engineNow() {
    if (Loom::isMainThread())
        if (auto* e = engine::Engine::current()) return e->time();
    return state().engineTime.load();
}

// Runs one queued action; a throw goes to the engine's error log and the record is finished anyway.
void runWrapped(Wrapped& w) {
    try {
        w.action();
    } catch (const std::exception& e) {
        engine::EngineLog::exception(e.what(), engine::stackTrace(2));
    } catch (...) {
        engine::EngineLog::exception("unknown exception in a main-thread action", engine::stackTrace(2));
    }
    // Set last, so a thread that sees it also sees what the action wrote.
    w.record->finished.store(true);
}

// One of RunAsync's slots, given back when the item is done or dropped unrun (at exit).
struct PoolSlot {
    PoolSlot() = default;
    PoolSlot(const PoolSlot&) = delete;
    PoolSlot& operator=(const PoolSlot&) = delete;
    // Construction counts nothing, because RunAsync has already raised running under the lock.
    // Only this side lowers it and wakes the callers waiting for a slot.
    ~PoolSlot() {
        State& s = state();
        {
            std::lock_guard<std::mutex> lk(s.poolLock);
            --s.running;
            s.numThreads.store(s.running);
        }
        s.poolCv.notify_all();
    }
};

}  // namespace

Loom::~Loom() {
    Loom* self = this;
    // Clears the pointer only if it still names this object; a newer Loom that took over stays
    // current.
    state().current.compare_exchange_strong(self, nullptr);
}

void Loom::awake() {
    state().current.store(this);
    setMainThread(std::this_thread::get_id());
    if (engine::Node* n = node(); n && n->engine()) {
        state().engineTime.store(n->engine()->time());
        n->engine()->dontDestroyOnLoad(n);
    }
    // A new engine (a new test) gets the update pumps too.
    if (Singleton<MonoUpdateManager>::Exists()) MonoUpdateManager::Instance().controller();
}

void Loom::start() {
    Current();
}

void Loom::onDisable() {
    Loom* self = this;
    state().current.compare_exchange_strong(self, nullptr);
}

void Loom::update() {
    // A replaced or disabled Loom must not drain the queues that belong to the current one.
    if (state().current.load() != this) return;
    dispatch();
}

void Loom::dispatch() {
    State& s = state();
    const double now = node() && node()->engine() ? node()->engine()->time() : s.engineTime.load();
    s.engineTime.store(now);

    std::vector<Wrapped> batch;
    {
        std::lock_guard<std::mutex> lk(s.actionsLock);
        // Swapping frees the lock before anything runs, so an action may queue more work; what it
        // queues with time 0 waits for the next dispatch.
        batch.swap(s.actions);
    }
    for (auto& w : batch) runWrapped(w);

    std::vector<Wrapped> due;
    {
        std::lock_guard<std::mutex> lk(s.delayedLock);
        auto& d = s.delayed;
        // Due items run in the order they were queued, not by due time. At now = 5.0, items due at
        // 4.9, 5.2 and 5.0 leave the second in the list and run the other two.
        for (auto it = d.begin(); it != d.end();) {
            if (it->time <= now) {
                due.push_back(std::move(it->item));
                it = d.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& w : due) runWrapped(w);
}

std::shared_ptr<LoomCallback> Loom::QueueOnMainThread(Work action, double time) {
    State& s = state();
    auto record = std::make_shared<LoomCallback>();
    Wrapped w{std::move(action), record};
    // Exactly 0 means the next dispatch. Any other value is added to the engine time, so a
    // negative one is already due when the delayed list is next scanned.
    if (time == 0) {
        std::lock_guard<std::mutex> lk(s.actionsLock);
        s.actions.push_back(std::move(w));
    } else {
        const double due = engineNow() + time;
        std::lock_guard<std::mutex> lk(s.delayedLock);
        s.delayed.push_back({due, std::move(w)});
    }
    return record;
}

std::shared_ptr<LoomCallback> Loom::QueueOnMainThreadIfAsync(Work action) {
    // On the main thread the action runs before the call returns. There is no record then, and an
    // exception reaches the caller instead of the error log.
    if (isMainThread()) {
        action();
        return nullptr;
    }
    return QueueOnMainThread(std::move(action), 0);
}

void Loom::BlockedQueueOnMainThread(Work action) {
    // The main thread would wait for a dispatch that only it can run, so the action is refused.
    if (isMainThread()) {
        Log::Error("BlockedQueueOnMainThread() cannot be called in main thread");
        return;
    }
    auto record = QueueOnMainThread(std::move(action), 0);
    std::shared_ptr<engine::Clock> clock = engine::clockPtr();  // kept alive while we sleep in it
    while (!record->finished.load()) clock->sleepMs(10);
}

void Loom::RunAsync(Work action) {
    if (isMainThread()) Current();
    State& s = state();
    {
        std::unique_lock<std::mutex> lk(s.poolLock);
        // The caller itself blocks here while maxThreads items are handed over and unfinished.
        s.poolCv.wait(lk, [&] { return s.running < maxThreads; });
        ++s.running;
        s.numThreads.store(s.running);
    }
    // The queued function owns the slot, so destroying its last copy gives the slot back, whether
    // or not it ran.
    auto slot = std::make_shared<PoolSlot>();
    ThreadOwner::process().post([slot, action = std::move(action)] {
        try {
            action();
        } catch (...) {
            // pool items drop their exceptions
        }
    });
}

int Loom::numThreads() {
    return state().numThreads.load();
}

Loom* Loom::Current() {
    State& s = state();
    if (Loom* c = s.current.load()) return c;
    auto* e = engine::Engine::current();
    // Only the main thread of a playing engine may create the dispatcher; elsewhere the answer is
    // null.
    if (!e || !e->isPlaying() || !e->isMainThread()) return nullptr;
    e->createObject("Loom")->addComponent<Loom>();  // wakes at once and becomes current
    return s.current.load();
}

bool Loom::hasDispatcher() {
    return state().current.load() != nullptr;
}

std::thread::id Loom::mainThread() {
    return state().mainThread.load();
}

bool Loom::isMainThread() {
    const std::thread::id m = state().mainThread.load();
    // Until a thread has been recorded, no thread counts as the main one.
    return m != std::thread::id{} && m == std::this_thread::get_id();
}

void Loom::setMainThread(std::thread::id id) {
    state().mainThread.store(id);
}

size_t Loom::pendingCount() {
    std::lock_guard<std::mutex> lk(state().actionsLock);
    return state().actions.size();
}

size_t Loom::delayedCount() {
    std::lock_guard<std::mutex> lk(state().delayedLock);
    return state().delayed.size();
}

void Loom::clearQueues() {
    State& s = state();
    // The dropped actions are destroyed when these locals go, after both locks are released, so a
    // destructor that queues work cannot deadlock.
    std::vector<Wrapped> a;
    std::vector<DelayedQueueItem> d;
    {
        std::lock_guard<std::mutex> lk(s.actionsLock);
        a.swap(s.actions);
    }
    {
        std::lock_guard<std::mutex> lk(s.delayedLock);
        d.swap(s.delayed);
    }
    // Dropped work counts as finished so that nobody stays blocked on it.
    for (auto& w : a) w.record->finished.store(true);
    for (auto& i : d) i.item.record->finished.store(true);
}
