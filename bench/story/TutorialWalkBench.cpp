// Each chapter-1 level's battle with its tutorial walked, on the rules server's harness with every pause
// at zero: the level's opponent and real rule pack, the shipped rows, the player of the story's tests
// who does what the tutorial asks (tests/story/levels/TutorialWalk.h). Time per battle.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ShippedLevels.h"
#include "ShippedMatch.h"
#include "TutorialWalk.h"
#include "data/TempDataFolder.h"
#include "engine/EngineLog.h"
#include "story/levels/Level1_1.h"
#include "story/levels/Level1_2.h"
#include "story/levels/Level1_3.h"
#include "story/levels/Level1_4.h"
#include "story/levels/Level1_5.h"
#include "story/levels/Level1_6.h"

namespace {

template <class L>
void BM_TutorialWalk(benchmark::State& state) {
    engine::EngineLog::setEchoToStderr(false);
    TempDataFolder data;
    const cardtest::ShippedNumbers numbers;
    std::ifstream in(std::filesystem::path(QUORVANE_ASSETS_DIR) / "Story" /
                     (std::string(L::kName) + ".json"));
    auto level = std::make_shared<const LevelData>(parseLevelData(nlohmann::json::parse(in), L::kName));
    uint64_t seed = 0;
    int rounds = 0;
    for (auto _ : state) {
        storytest::WalkOptions o;
        o.seed = ++seed;
        o.transcript = false;
        const storytest::WalkOutcome w =
            storytest::walkTutorial(*level, std::make_shared<typename L::Pack>(level), numbers, o);
        if (!w.ended || !w.stuck.empty()) {
            state.SkipWithError((std::string(L::kName) + ": " + w.stuck).c_str());
            break;
        }
        rounds += w.rounds;
    }
    state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TutorialWalk<Level1_1>)->Unit(benchmark::kMillisecond)->Name("BM_TutorialWalk/Level1_1");
BENCHMARK(BM_TutorialWalk<Level1_2>)->Unit(benchmark::kMillisecond)->Name("BM_TutorialWalk/Level1_2");
BENCHMARK(BM_TutorialWalk<Level1_3>)->Unit(benchmark::kMillisecond)->Name("BM_TutorialWalk/Level1_3");
BENCHMARK(BM_TutorialWalk<Level1_4>)->Unit(benchmark::kMillisecond)->Name("BM_TutorialWalk/Level1_4");
BENCHMARK(BM_TutorialWalk<Level1_5>)->Unit(benchmark::kMillisecond)->Name("BM_TutorialWalk/Level1_5");
BENCHMARK(BM_TutorialWalk<Level1_6>)->Unit(benchmark::kMillisecond)->Name("BM_TutorialWalk/Level1_6");

}  // namespace
