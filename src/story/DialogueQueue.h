#pragma once
// The overlay's step queue, run on the engine's fixed step. Each tick: nothing when empty; else idle
// while the cool-down lasts; else the head step runs, the cool-down becomes its cost, and the step
// leaves the queue unless it has a wait flag that is still false (then it runs again after its cost).
// A step of cost N thus lets the next one run on the (N + 1)-th tick after it.
//
// Main thread only: steps are enqueued by scripts run on the main thread and by other steps.

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "core/Singleton.h"

class DialogueQueue : public Singleton<DialogueQueue> {
  public:
    using Flag = std::shared_ptr<std::atomic<bool>>;
    using Work = std::function<void()>;

    struct Task {
        Work run;              // may be none
        int timecost = 10;     // ticks to idle after the step (a waiting step: the pause between checks)
        Flag waituntil;        // none: the step leaves after one run
        bool gameEnd = false;  // a step of the game's end, which a released wait gives way to
    };

    static Flag newFlag(bool value = false) { return std::make_shared<std::atomic<bool>>(value); }

    DialogueQueue();
    ~DialogueQueue();

    void addAction(Work action) { addAction(std::move(action), 10); }
    void addAction(Work action, int cost) { add({std::move(action), cost, nullptr}); }
    void addAction(Work action, Flag waituntil) { add({std::move(action), 10, std::move(waituntil)}); }
    void addWaiting(Flag waituntil, int checktime) { add({nullptr, checktime, std::move(waituntil)}); }
    void add(Task t) { m_runnable.push_back(std::move(t)); }

    void clearQueue();
    bool isClear() const { return m_runnable.empty(); }
    size_t size() const { return m_runnable.size(); }
    // The step at the head (none when empty).
    const Task* head() const { return m_runnable.empty() ? nullptr : &m_runnable.front(); }

    // While this answers true (the game is over), a wait at the head that is not a game-end step
    // gives way: the steps before the first game-end step are dropped.
    void setRelease(std::function<bool()> gameOver) { release_ = std::move(gameOver); }

    // One fixed step (registered with the fixed-step pump when the queue is made).
    void tick();

    int cooldown = 0;

  private:
    void releaseToGameEnd();

    std::deque<Task> m_runnable;
    uint64_t clears_ = 0;  // counts clearQueue(), so a step that interrupted the queue is told apart
    std::function<bool()> release_;
};
