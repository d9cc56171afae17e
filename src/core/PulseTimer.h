#pragma once
// A once-a-second pulse on a thread of its own (a dedicated thread of ThreadOwner). The thread runs
// every pulse action once, then sleeps 1000 ms through engine::clock(), and repeats; the first pass
// comes as soon as the thread starts, and an action added later is first called at the next pass. An
// action that throws goes to the engine's error log; the pass goes on with the next action and the
// thread keeps running. Actions may be added and removed from any thread, the pulse thread itself
// included. The application's exit ends the thread; an action added afterwards starts it again.

#include <memory>

#include "core/Delegate.h"
#include "core/Singleton.h"

class PulseTimer : public Singleton<PulseTimer> {
  public:
    using Action = Delegate<>;

    PulseTimer();  // starts the pulse thread
    // Ends the pulse thread and waits for it (the process's timer is never destroyed).
    ~PulseTimer();
    PulseTimer(const PulseTimer&) = delete;
    PulseTimer& operator=(const PulseTimer&) = delete;

    void AddPulseAction(Action action);
    void RemovePulseAction(const Action& action);
    bool running() const;

  private:
    void startThread();
    struct State;
    std::shared_ptr<State> s_;
};
