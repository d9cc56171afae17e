/*
 * Provides engine time from a real, a scaled or a hand-driven clock behind one process-wide
 * pointer. The manual clock shares its time, sleeper count and auto-advance flag under one mutex,
 * and a change to them notifies one condition variable, on which both sleepers and waitForSleepers
 * wait. A global mutex guards the installed clock.
 */
#include "engine/Clock.h"

#include <condition_variable>
#include <thread>
#include <vector>

namespace engine {

bool Clock::sleepOrStop(Duration d, std::stop_token stop) {
    if (stop.stop_requested()) return false;
    // This default cannot be interrupted: a stop that comes during the sleep is noticed only after
    // all of d has passed.
    sleepFor(d);
    return !stop.stop_requested();
}

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

Clock::Duration RealClock::now() const {
    return std::chrono::steady_clock::now() - start_;
}

void RealClock::sleepFor(Duration d) {
    if (d > Duration::zero()) std::this_thread::sleep_for(d);
}

bool RealClock::sleepOrStop(Duration d, std::stop_token stop) {
    std::mutex m;
    std::condition_variable_any cv;
    std::unique_lock<std::mutex> lk(m);
    // Woken only by the stop (the predicate stays false), so it answers false in either case.
    cv.wait_for(lk, stop, d, [] { return false; });
    return !stop.stop_requested();
}

// Factors below 1 become 1, so this clock never runs slower than real time.
ScaledClock::ScaledClock(double k) : k_(k < 1 ? 1 : k) {}

// Sleeps are divided by the factor and now() is multiplied by it: at 10, a sleep of 100 ms takes
// 10 ms and still reads as 100 ms.
Clock::Duration ScaledClock::real(Duration d) const {
    return std::chrono::duration_cast<Duration>(
        std::chrono::duration<double, std::nano>(double(d.count()) / k_));
}

Clock::Duration ScaledClock::now() const {
    return std::chrono::duration_cast<Duration>(
        std::chrono::duration<double, std::nano>(double(real_.now().count()) * k_));
}

void ScaledClock::sleepFor(Duration d) {
    real_.sleepFor(real(d));
}

bool ScaledClock::sleepOrStop(Duration d, std::stop_token stop) {
    return real_.sleepOrStop(real(d), std::move(stop));
}

Clock::Duration ManualClock::now() const {
    std::lock_guard<std::mutex> lk(m_);
    return now_;
}

void ManualClock::sleepFor(Duration d) {
    std::unique_lock<std::mutex> lk(m_);
    if (d < Duration::zero()) d = Duration::zero();
    if (autoAdvance_) {
        now_ += d;
        cv_.notify_all();
        return;
    }
    // The deadline is fixed from the time at entry, so several small advances add up to it.
    const Duration wake = now_ + d;
    ++sleepers_;
    cv_.notify_all();
    cv_.wait(lk, [&] { return now_ >= wake || autoAdvance_; });
    --sleepers_;
    cv_.notify_all();
}

bool ManualClock::sleepOrStop(Duration d, std::stop_token stop) {
    // Registered before the lock is taken: a stop already requested runs the callback at once.
    std::stop_callback onStop(stop, [this] {
        // Taking the lock keeps the notification from falling between a sleeper's check of the
        // stop and its wait, where it would be lost.
        std::lock_guard<std::mutex> lk(m_);
        cv_.notify_all();
    });
    // Declared after the callback, so it unlocks first on return. The callback's destructor may
    // wait for a running callback that needs this mutex.
    std::unique_lock<std::mutex> lk(m_);
    if (stop.stop_requested()) return false;
    if (d < Duration::zero()) d = Duration::zero();
    if (autoAdvance_) {
        now_ += d;
        cv_.notify_all();
        return true;
    }
    const Duration wake = now_ + d;
    ++sleepers_;
    cv_.notify_all();
    cv_.wait(lk, [&] { return now_ >= wake || autoAdvance_ || stop.stop_requested(); });
    --sleepers_;
    cv_.notify_all();
    return !stop.stop_requested();
}

void ManualClock::advance(Duration d) {
    std::lock_guard<std::mutex> lk(m_);
    if (d > Duration::zero()) now_ += d;
    cv_.notify_all();
}

// Switching it on releases the current sleepers without moving the time.
void ManualClock::setAutoAdvance(bool on) {
    std::lock_guard<std::mutex> lk(m_);
    autoAdvance_ = on;
    cv_.notify_all();
}

int ManualClock::sleepers() const {
    std::lock_guard<std::mutex> lk(m_);
    return sleepers_;
}

// Lets a test advance only once n sleepers have set their deadlines; an earlier advance would not
// count for them.
void ManualClock::waitForSleepers(int n) const {
    std::unique_lock<std::mutex> lk(m_);
    cv_.wait(lk, [&] { return sleepers_ >= n; });
}

namespace {
std::mutex g_clockMutex;
std::shared_ptr<Clock>& globalClock() {
    static auto* c = new std::shared_ptr<Clock>(std::make_shared<RealClock>());
    return *c;
}
}  // namespace

std::shared_ptr<Clock> clockPtr() {
    std::lock_guard<std::mutex> lk(g_clockMutex);
    return globalClock();
}

Clock& clock() {
    // The installed clock is kept alive for the run: setClock keeps every replaced clock.
    return *clockPtr();
}

void setClock(std::shared_ptr<Clock> c) {
    // Never freed: threads may still sleep inside an old clock while the process exits.
    static auto* retired = new std::vector<std::shared_ptr<Clock>>();
    std::lock_guard<std::mutex> lk(g_clockMutex);
    retired->push_back(globalClock());
    // A null pointer installs a new real clock, whose time starts again from zero.
    globalClock() = c ? std::move(c) : std::make_shared<RealClock>();
}

}  // namespace engine
