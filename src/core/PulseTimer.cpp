#include "core/PulseTimer.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "core/Log.h"

struct PulseTimer::State {
    struct Entry {
        Handle handle;
        std::shared_ptr<const Action> action;
    };
    std::mutex m;
    std::shared_ptr<const std::vector<Entry>> actions = std::make_shared<const std::vector<Entry>>();
    Handle nextHandle = 1;
    std::atomic<bool> running{true};

    void pulse() {
        std::shared_ptr<const std::vector<Entry>> snapshot;
        {
            std::lock_guard<std::mutex> lk(m);
            snapshot = actions;
        }
        for (const auto& e : *snapshot) {
            try {
                (*e.action)();
            } catch (const std::exception& ex) {
                Log::Error(std::string("pulse action failed: ") + ex.what());
            } catch (...) {
                Log::Error("pulse action failed");
            }
        }
    }
};

PulseTimer::PulseTimer() : PulseTimer(engine::clockPtr()) {}

PulseTimer::PulseTimer(std::shared_ptr<engine::Clock> clock) : PulseTimer(Manual) {
    std::thread([state = state_, clock = std::move(clock)] {
        while (state->running) {
            state->pulse();
            clock->sleepMs(kPeriodMs);
        }
    }).detach();
}

PulseTimer::PulseTimer(ManualTag) : state_(std::make_shared<State>()) {}

PulseTimer::~PulseTimer() { state_->running = false; }

PulseTimer::Handle PulseTimer::AddPulseAction(Action action) {
    std::lock_guard<std::mutex> lk(state_->m);
    auto next = std::make_shared<std::vector<State::Entry>>(*state_->actions);
    Handle h = state_->nextHandle++;
    next->push_back({h, std::make_shared<const Action>(std::move(action))});
    state_->actions = std::move(next);
    return h;
}

void PulseTimer::RemovePulseAction(Handle handle) {
    std::lock_guard<std::mutex> lk(state_->m);
    auto next = std::make_shared<std::vector<State::Entry>>(*state_->actions);
    next->erase(std::remove_if(next->begin(), next->end(), [&](const State::Entry& e) { return e.handle == handle; }),
                next->end());
    state_->actions = std::move(next);
}

void PulseTimer::pulseOnce() { state_->pulse(); }

size_t PulseTimer::actionCount() const {
    std::lock_guard<std::mutex> lk(state_->m);
    return state_->actions->size();
}
