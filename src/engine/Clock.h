#pragma once
// Time for the whole program goes through a Clock, so tests can run waits without sleeping.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>

namespace engine {

class Clock {
  public:
    using Duration = std::chrono::nanoseconds;
    virtual ~Clock() = default;
    // Monotonic time since the clock was made.
    virtual Duration now() const = 0;
    // Blocks the calling thread for d (a manual clock: until the time has been advanced past it).
    virtual void sleepFor(Duration d) = 0;

    void sleepMs(long long ms) { sleepFor(std::chrono::milliseconds(ms)); }
    // Sleeps like sleepFor but wakes as soon as stop is requested (a thread asked to end); answers
    // whether the whole time was slept. Clocks that cannot be woken sleep the whole time.
    virtual bool sleepOrStop(Duration d, std::stop_token stop);
    bool sleepMsOrStop(long long ms, std::stop_token stop) {
        return sleepOrStop(std::chrono::milliseconds(ms), std::move(stop));
    }
    double seconds() const { return std::chrono::duration<double>(now()).count(); }
};

class RealClock final : public Clock {
  public:
    RealClock();
    Duration now() const override;
    void sleepFor(Duration d) override;
    bool sleepOrStop(Duration d, std::stop_token stop) override;

  private:
    std::chrono::steady_clock::time_point start_;
};

// Real time run k times faster: now() is k times the real time since the clock was made, and a
// sleep takes a k-th of its length in real time (a match's pauses and countdowns run k times
// faster and still wait for each other). k below 1 is taken as 1.
class ScaledClock final : public Clock {
  public:
    explicit ScaledClock(double k);
    Duration now() const override;
    void sleepFor(Duration d) override;
    bool sleepOrStop(Duration d, std::stop_token stop) override;
    double factor() const { return k_; }

  private:
    Duration real(Duration d) const;
    double k_;
    RealClock real_;
};

// A clock that only moves when told to. Sleepers wake when advance() passes their wake time.
// With auto-advance on, a sleep moves the time forward itself and returns at once, so code full of
// pauses runs at full speed and still sees time pass.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(bool autoAdvance = false) : autoAdvance_(autoAdvance) {}
    Duration now() const override;
    void sleepFor(Duration d) override;
    bool sleepOrStop(Duration d, std::stop_token stop) override;

    void advance(Duration d);
    void advanceMs(long long ms) { advance(std::chrono::milliseconds(ms)); }
    void setAutoAdvance(bool on);
    // Number of threads blocked in sleepFor right now.
    int sleepers() const;
    // Blocks until at least n threads sleep on this clock (for tests that step a worker thread).
    void waitForSleepers(int n) const;

  private:
    mutable std::mutex m_;
    mutable std::condition_variable cv_;
    Duration now_{0};
    int sleepers_ = 0;
    bool autoAdvance_;
};

// The process-wide clock (a RealClock until a test or the application installs another).
Clock& clock();
std::shared_ptr<Clock> clockPtr();
void setClock(std::shared_ptr<Clock> c);

}  // namespace engine
