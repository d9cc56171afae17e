#pragma once
// Where a match runs its background work (loading steps, the preparation countdown). The game runs
// each item on the process's pool (ThreadOwner: an idle worker, or a new one when all are busy, so
// a countdown never holds up another match); tests queue items and run them on their own thread, in
// order.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace server {

class TaskRunner {
  public:
    virtual ~TaskRunner() = default;
    virtual void post(std::function<void()> task) = 0;
};

// Runs every item at once on the process's pool (ThreadOwner::post). Items keep alive what they
// touch; at the application's exit, items not begun are dropped.
class ThreadTaskRunner final : public TaskRunner {
  public:
    void post(std::function<void()> task) override;
    static std::shared_ptr<TaskRunner> shared();
};

// Keeps items until the owner runs them.
class ManualTaskRunner final : public TaskRunner {
  public:
    void post(std::function<void()> task) override;
    // Runs the oldest item; false when there was none.
    bool runOne();
    // Runs items (including ones they post) until none is left or max have run; returns how many ran.
    int runAll(int max = 1000000);
    size_t pending() const;

  private:
    mutable std::mutex m_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace server
