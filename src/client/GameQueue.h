#pragma once
// The battle display's paced queue. Message handlers (on the client socket's receive thread) and the
// main thread append display steps; the queue runs one step at a time on the engine's fixed step, and
// after a step of cost N waits N ticks before the next one. A step that throws is logged
// ("Error in Queue: ...") and the queue goes on.
//
//   GameQueue::Instance().addAction([card = engine::ComponentRef<Card>(c)] {
//       if (auto* c = card.get()) c->showDamage();   // steps hold handles: the object may be gone
//   }, 40);

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "core/Singleton.h"

namespace client {

class GameQueue : public Singleton<GameQueue> {
  public:
    using Step = std::function<void()>;
    struct Task {
        Step run;
        int timecost = kDefaultCost;
    };
    static constexpr int kDefaultCost = 10;

    // Registers the tick with the fixed-step pump.
    GameQueue();

    // Any thread.
    void addAction(Step run) { addAction(std::move(run), kDefaultCost); }
    void addAction(Step run, int timecost);
    // No step is waiting (a hold-off still counting does not count).
    bool isClear() const;
    // Drops every waiting step; the running hold-off stays.
    void clearQueue();
    void setPause(bool pause) { m_pause = pause; }
    size_t waiting() const;

    // One fixed step (main thread).
    void tick();
    int cooldownLeft() const { return cooldown; }
    // Tests that start from nothing: no step waiting, no hold-off, not paused.
    void resetForTests();

  private:
    mutable std::mutex m_;
    std::deque<Task> m_runnable;
    std::atomic<bool> m_pause{false};
    int cooldown = 0;  // touched by the tick only
};

}  // namespace client
