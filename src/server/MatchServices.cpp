/*
 * Completes a copy of the services a match was given, leaving the caller's object as it was.
 */
#include "server/MatchServices.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "core/PulseTimer.h"
#include "server/CardRows.h"
#include "server/TaskRunner.h"

namespace server {

MatchServices MatchServices::withDefaults() const {
    MatchServices s = *this;
    // Tested before the clock default is filled in, because afterwards a caller's own clock could
    // not be told from the default. The empty deleter keeps the process-wide timer from being
    // deleted.
    if (!s.pulses && !s.clock)
        s.pulses = std::shared_ptr<PulseTimer>(&PulseTimer::Instance(), [](PulseTimer*) {});
    if (!s.clock) s.clock = engine::clockPtr();
    if (!s.tasks) s.tasks = ThreadTaskRunner::shared();
    if (!s.cards) throw std::invalid_argument("a match needs its card classes (MatchServices::cards)");
    if (!s.rows) s.rows = databaseCardRows();
    if (s.seed == 0) {
        static std::atomic<uint64_t> counter{0};
        auto t = std::chrono::system_clock::now().time_since_epoch().count();
        // The counter separates matches created within one clock tick.
        s.seed = static_cast<uint64_t>(t) ^ (++counter * 0x9E3779B97F4A7C15ULL);
        if (s.seed == 0) s.seed = 1;
    }
    return s;
}

}  // namespace server
