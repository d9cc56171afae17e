#pragma once
// The main-thread dispatcher. Any thread hands work to the main thread, which runs it at the next
// frame (or, for a delayed item, in the first frame whose engine time has reached its due time).
// The dispatcher is a behaviour of the first scene; when it wakes it records the main thread, which
// the window manager checks every window call against (Loom::isMainThread).
//
// Every frame the dispatcher takes the queued actions in one batch and runs them in queue order,
// then the delayed items that are due. An action that throws goes to the engine's error log; its
// record still reports finished and the batch goes on. Work queued during a batch waits a frame.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "engine/Node.h"

// Completion record of one queued action.
struct LoomCallback {
    std::atomic<bool> finished{false};
};

class Loom : public engine::Behaviour {
  public:
    using Work = std::function<void()>;
    static constexpr int maxThreads = 8;

    ~Loom() override;
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

    // Queues for the next frame (time 0) or as a delayed item due `time` seconds of engine time from
    // now. Any thread.
    static std::shared_ptr<LoomCallback> QueueOnMainThread(Work action, double time = 0);
    // On the main thread: runs at once (its exceptions reach the caller) and answers null.
    // Elsewhere: queues for the next frame.
    static std::shared_ptr<LoomCallback> QueueOnMainThreadIfAsync(Work action);
    // From a worker thread: queues and returns once the action has run on the main thread (polling
    // every 10 ms through engine::clock()). On the main thread it logs an error and runs nothing.
    static void BlockedQueueOnMainThread(Work action);
    // Runs the action on the pool, at most maxThreads at a time (the caller waits for a free slot).
    // An exception thrown by the action is dropped.
    static void RunAsync(Work action);
    // Pool items running now.
    static int numThreads();

    // The live dispatcher; on the main thread of a playing engine one is made (object "Loom") when
    // there is none. Off the main thread it only answers the live one, or null.
    static Loom* Current();
    // Whether a dispatcher is alive to run queued work.
    static bool hasDispatcher();

    // The thread recorded as the main thread (a default id until a dispatcher has woken).
    static std::thread::id mainThread();
    // Whether the caller is on the recorded main thread; false while none is recorded. The window
    // manager refuses window calls for which this is false.
    static bool isMainThread();
    // Records the main thread without a dispatcher (the dispatcher does this when it wakes).
    static void setMainThread(std::thread::id id);

    // Queued work not yet run (immediate, delayed).
    static size_t pendingCount();
    static size_t delayedCount();
    // Drops all queued work (tests that start from nothing).
    static void clearQueues();

  private:
    void dispatch();
};
