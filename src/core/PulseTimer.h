#pragma once
// Actions run once a second on a thread of their own. The process's timer (Instance) starts its
// thread when first used; a timer made with Manual never starts one and runs a pass on pulseOnce(),
// which is how tests drive time limits.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "core/Singleton.h"
#include "engine/Clock.h"

class PulseTimer : public Singleton<PulseTimer> {
public:
    using Action = std::function<void()>;
    using Handle = uint64_t;
    struct ManualTag {};
    static constexpr ManualTag Manual{};
    static constexpr long long kPeriodMs = 1000;

    // The process's timer: its thread pulses through the process clock.
    PulseTimer();
    explicit PulseTimer(std::shared_ptr<engine::Clock> clock);
    explicit PulseTimer(ManualTag);
    ~PulseTimer();
    PulseTimer(const PulseTimer&) = delete;
    PulseTimer& operator=(const PulseTimer&) = delete;

    // Adds an action (first called at the next pass) and answers the handle that removes it.
    Handle AddPulseAction(Action action);
    // Removes the action; an action may remove itself while it runs.
    void RemovePulseAction(Handle handle);
    // Runs every action once, in the order they were added. A throwing action is logged and the
    // pass goes on.
    void pulseOnce();
    size_t actionCount() const;

private:
    // Shared with the pulse thread, so a timer with a thread may go away while the thread sleeps.
    struct State;
    std::shared_ptr<State> state_;
};
