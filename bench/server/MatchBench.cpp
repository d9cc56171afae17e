// Whole matches between two scripted players, from loading to the final result, with every pause
// and countdown second taken at once.

#include <benchmark/benchmark.h>

#include "MatchHarness.h"

namespace {

// Each benchmark plays full matches through playMatches, which builds a harness from these options
// for every iteration and averages the messages the first client received. The three entry points
// differ only in the bot and log flags, so their times can be compared directly.
harness::Options options(uint64_t seed, bool bot, bool log) {
    harness::Options o;
    o.seed = seed;
    o.againstBot = bot;
    o.logTraffic = log;
    o.transcript = false;
    o.deck1 = harness::repeat({"T_Brute", "T_Fighter", "T_Striker", "T_Cycler"}, 6);
    o.deck2 = harness::repeat({"T_Fighter", "T_Pacifist", "T_Striker"}, 8);
    return o;
}

void playMatches(benchmark::State& state, bool bot, bool log) {
    uint64_t seed = 1;
    long long messages = 0;
    for (auto _ : state) {
        // Seeds run 1, 2, 3 and so on from the start of each call, so runs with equal iteration
        // counts use the same seeds. Building and destroying the harness is timed too.
        harness::MatchHarness h(options(seed++, bot, log));
        h.start();
        if (!h.playToEnd()) state.SkipWithError("a match did not finish");
        h.closeFrom(true);
        h.run();
        messages += h.c1->receivedCount;
    }
    state.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // A plain average, unlike the rate above, which is divided by elapsed time: 600 messages over
    // 3 matches gives 200.
    state.counters["msgs to P1/match"] =
        benchmark::Counter(static_cast<double>(messages) / static_cast<double>(state.iterations()));
}

void BM_TwoPeople(benchmark::State& s) {
    playMatches(s, false, false);
}
void BM_TwoPeopleWithTrafficLog(benchmark::State& s) {
    playMatches(s, false, true);
}
void BM_AgainstComputerSide(benchmark::State& s) {
    playMatches(s, true, false);
}

BENCHMARK(BM_TwoPeople)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoPeopleWithTrafficLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgainstComputerSide)->Unit(benchmark::kMillisecond);

}  // namespace
