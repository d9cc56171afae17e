#pragma once
// The one owner of the game's background threads, which ends and joins them all at application exit
// (after GameApp's exit steps), so that no thread runs on while the process frees its singletons.
//
// Two kinds of thread:
//  - pooled short work (post): a match's queued steps and countdowns, Loom::RunAsync items. An item
//    runs on an idle worker, or on a new one when every worker is busy, so an item that blocks never
//    holds up another; workers stay for later items. Nothing starts a thread per item.
//  - dedicated threads (spawn) for long or blocking work: receive loops, the pulse, a story script, a
//    curtain's timing. Each has a std::stop_token; a stop is requested at exit or through its handle,
//    and the thread must then end soon: it waits through the token (engine::Clock::sleepOrStop, a
//    std::condition_variable_any, a std::stop_callback that shuts what it blocks on).
//
// An exception escaping an item or a thread's body goes to the engine's error log.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

class ThreadOwner {
  public:
    // How long stopAll waits for all threads together before it names those still running (a guard
    // against a thread that ignores its stop, not a pause of the game).
    static constexpr std::chrono::milliseconds kJoinGuard{10000};

    // A dedicated thread, shared by the owner and whoever started it; either may stop and join it.
    class Thread {
      public:
        explicit Thread(std::string name) : name_(std::move(name)) {}
        ~Thread();
        Thread(const Thread&) = delete;
        Thread& operator=(const Thread&) = delete;

        const std::string& name() const { return name_; }
        void requestStop() { stop_.request_stop(); }
        // Waits until the body has returned and joins the thread (from the thread itself: returns).
        void join();
        bool finished() const;

      private:
        friend class ThreadOwner;
        // Until the body has returned or the deadline has passed; whether it has returned.
        bool waitFinished(std::chrono::steady_clock::time_point deadline) const;

        std::string name_;
        std::stop_source stop_;
        mutable std::mutex m_;
        mutable std::condition_variable cv_;
        bool finished_ = false;
        std::mutex joinLock_;
        std::thread thread_;
        std::thread::id id_;  // set before the owner lists the thread
    };

    // The process's owner (never destroyed).
    static ThreadOwner& process();

    ThreadOwner() = default;
    // Stops and joins whatever it still owns.
    ~ThreadOwner();
    ThreadOwner(const ThreadOwner&) = delete;
    ThreadOwner& operator=(const ThreadOwner&) = delete;

    // Short work on the pool. While stopAll runs, the work is dropped (destroyed unrun).
    void post(std::function<void()> work);
    // A dedicated thread running body with its stop token (already stopped when started during
    // stopAll). A finished thread is joined by the owner at the latest at the next spawn.
    std::shared_ptr<Thread> spawn(std::string name, std::function<void(std::stop_token)> body);

    // Application exit: requests every thread to stop, drops pooled work not begun and joins every
    // thread, the pool's workers too (the calling thread excepted), allowing them the guard in all;
    // a thread still running then is named in the error log and kept (a later stopAll joins it once
    // it has ended). Afterwards threads start again on demand. Answers the number still running.
    size_t stopAll(std::chrono::milliseconds guard = kJoinGuard);

    // The calling thread's stop token: its own on a dedicated thread, its worker's for pooled work
    // (both stopped by stopAll); elsewhere a token that never stops.
    static std::stop_token currentStopToken();

    // Threads owned now: dedicated threads not yet joined and the pool's workers.
    size_t threadCount() const;
    // Pool workers waiting for work.
    size_t idleWorkers() const;

  private:
    void workerLoop(std::stop_token stop);
    static void start(const std::shared_ptr<Thread>& t, std::function<void(std::stop_token)> body);
    void reapFinished();

    mutable std::mutex m_;
    std::condition_variable_any poolCv_;
    std::deque<std::function<void()>> items_;
    int idle_ = 0;  // workers waiting for an item
    bool stopping_ = false;
    std::vector<std::shared_ptr<Thread>> threads_;  // dedicated threads and workers
};
