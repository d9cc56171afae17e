#pragma once
// The one owner of the game's background threads, which ends and joins them all at application exit
// (after GameApp's exit steps), so that no thread runs on while the process frees its singletons.
//
// Its threads form one pool that grows when every thread is busy and keeps its threads for later
// work, so nothing ever waits behind a blocked item and nothing starts a thread per item. Two kinds
// of work run on them:
//  - pooled short work (post): a match's queued steps and countdowns, Loom::RunAsync items;
//  - dedicated work (spawn) for long or blocking jobs: receive loops, the pulse, a story script, a
//    curtain's timing. It has a thread to itself for as long as it runs, a name, a handle to wait
//    for it, and a std::stop_token: a stop is requested at exit or through the handle, and the job
//    must then end soon: it waits through the token (engine::Clock::sleepOrStop, a
//    std::condition_variable_any, a std::stop_callback that shuts what it blocks on).
//
// An exception escaping an item or a job goes to the engine's error log.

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
    // against a job that ignores its stop, not a pause of the game).
    static constexpr std::chrono::milliseconds kJoinGuard{10000};

    // A dedicated job, shared by the owner and whoever started it.
    class Thread {
      public:
        explicit Thread(std::string name) : name_(std::move(name)) {}
        Thread(const Thread&) = delete;
        Thread& operator=(const Thread&) = delete;

        const std::string& name() const { return name_; }
        void requestStop() { stop_.request_stop(); }
        // Waits until the job has returned (on the job's own thread: returns at once).
        void join();
        bool finished() const;

      private:
        friend class ThreadOwner;
        void finish();

        std::string name_;
        std::stop_source stop_;
        mutable std::mutex m_;
        std::condition_variable cv_;
        bool finished_ = false;
        std::thread::id runner_;  // the thread running it, once started
    };

    // The process's owner (never destroyed).
    static ThreadOwner& process();

    ThreadOwner() = default;
    // Stops and joins whatever it still owns.
    ~ThreadOwner();
    ThreadOwner(const ThreadOwner&) = delete;
    ThreadOwner& operator=(const ThreadOwner&) = delete;

    // Short work. While stopAll runs, the work is dropped (destroyed unrun).
    void post(std::function<void()> work);
    // A dedicated job running body with its stop token, started at once on a thread of its own (its
    // token already stopped when started during stopAll).
    std::shared_ptr<Thread> spawn(std::string name, std::function<void(std::stop_token)> body);

    // Application exit: requests every job and thread to stop, drops work not begun and joins every
    // thread (the calling thread excepted), allowing them the guard in all; a thread still busy then
    // is named in the error log and kept (a later stopAll joins it once it is free). Afterwards
    // threads start again on demand. Answers the number of threads still busy.
    size_t stopAll(std::chrono::milliseconds guard = kJoinGuard);

    // The calling thread's stop token: a dedicated job's own, its thread's for pooled work (both
    // stopped by stopAll); elsewhere a token that never stops.
    static std::stop_token currentStopToken();

    // The owner's threads now (busy or idle).
    size_t threadCount() const;
    // Threads waiting for work.
    size_t idleWorkers() const;

  private:
    struct Worker;
    struct Item {
        std::function<void()> work;   // pooled work, or
        std::shared_ptr<Thread> job;  // a dedicated job with
        std::function<void(std::stop_token)> body;
    };
    void enqueue(Item item);
    void workerLoop(Worker& w);
    void runItem(Worker& w, Item& item);

    mutable std::mutex m_;
    std::condition_variable_any cv_;
    std::deque<Item> items_;
    int idle_ = 0;  // threads waiting for an item
    bool stopping_ = false;
    std::vector<std::shared_ptr<Worker>> workers_;
};
