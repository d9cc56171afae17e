#include "core/PulseTimer.h"

#include <atomic>
#include <exception>
#include <thread>

#include "core/CallbackList.h"
#include "engine/Clock.h"
#include "engine/EngineLog.h"

struct PulseTimer::State {
    std::atomic<bool> running{true};
    CallbackList<> actions;
};

PulseTimer::PulseTimer() : s_(std::make_shared<State>()) {
    std::thread([s = s_] {
        while (s->running.load()) {
            auto list = s->actions.snapshot();
            for (const auto& action : *list) {
                try {
                    action();
                } catch (const std::exception& e) {
                    engine::EngineLog::exception(e.what(), engine::stackTrace(2));
                } catch (...) {
                    engine::EngineLog::exception("unknown exception in a pulse action",
                                                 engine::stackTrace(2));
                }
            }
            if (!s->running.load()) break;
            // Holding the clock while asleep keeps it alive even if it is replaced or freed at exit.
            std::shared_ptr<engine::Clock> clock = engine::clockPtr();
            clock->sleepMs(1000);
        }
    }).detach();  // the thread keeps its own share of the state
}

PulseTimer::~PulseTimer() {
    s_->running.store(false);
}

void PulseTimer::AddPulseAction(Action action) {
    s_->actions.add(std::move(action));
}

void PulseTimer::RemovePulseAction(const Action& action) {
    s_->actions.remove(action);
}

bool PulseTimer::running() const {
    return s_->running.load();
}
