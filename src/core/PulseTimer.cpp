#include "core/PulseTimer.h"

#include <exception>
#include <mutex>

#include "core/CallbackList.h"
#include "core/ThreadOwner.h"
#include "engine/Clock.h"
#include "engine/EngineLog.h"

struct PulseTimer::State {
    CallbackList<> actions;
    std::mutex m;  // the thread below
    std::shared_ptr<ThreadOwner::Thread> thread;
};

namespace {

void pulse(CallbackList<>& actions, const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        auto list = actions.snapshot();
        for (const auto& action : *list) {
            try {
                action();
            } catch (const std::exception& e) {
                engine::EngineLog::exception(e.what(), engine::stackTrace(2));
            } catch (...) {
                engine::EngineLog::exception("unknown exception in a pulse action", engine::stackTrace(2));
            }
        }
        // Holding the clock while asleep keeps it alive even if it is replaced or freed at exit.
        std::shared_ptr<engine::Clock> clock = engine::clockPtr();
        clock->sleepMsOrStop(1000, stop);
    }
}

}  // namespace

PulseTimer::PulseTimer() : s_(std::make_shared<State>()) {
    startThread();
}

PulseTimer::~PulseTimer() {
    std::shared_ptr<ThreadOwner::Thread> t;
    {
        std::lock_guard<std::mutex> lk(s_->m);
        t = std::move(s_->thread);
    }
    if (!t) return;
    t->requestStop();
    t->join();
}

void PulseTimer::startThread() {
    std::lock_guard<std::mutex> lk(s_->m);
    if (s_->thread && !s_->thread->finished()) return;
    // The thread keeps its own share of the state.
    s_->thread =
        ThreadOwner::process().spawn("pulse", [s = s_](std::stop_token stop) { pulse(s->actions, stop); });
}

void PulseTimer::AddPulseAction(Action action) {
    s_->actions.add(std::move(action));
    startThread();  // again after the application's exit stopped it
}

void PulseTimer::RemovePulseAction(const Action& action) {
    s_->actions.remove(action);
}

bool PulseTimer::running() const {
    std::lock_guard<std::mutex> lk(s_->m);
    return s_->thread && !s_->thread->finished();
}
