// Whole processes of the headless game (quorvane_headless: the first scene's start-up without the
// drawn backend): up to the start screen on a fresh data folder (the databases installed first) and
// on an installed one; and a new player's playthrough (`story`: the login, the welcome talk, Level1_1
// from the chapter page through its story, its tutorial battle and its rewards to chapter 1's map),
// each on a fresh data folder.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "ChildProcess.h"

namespace fs = std::filesystem;

namespace {

// Runs `quorvane_headless ROLE` on the data folder DIR/data, its output under DIR; with `fresh`
// the data folder is removed (untimed) before each run, else it is installed by a first run.
void timeHeadless(benchmark::State& state, const std::string& role, bool fresh) {
    const fs::path dir =
        fs::temp_directory_path() / ("quorvane-" + role + "-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::vector<std::string> args = {QUORVANE_HEADLESS, role, "--data-dir", (dir / "data").string(),
                                           "--single-port",   "0"};
    auto once = [&] {
        apptest::ChildProcess p(args, dir / "out", dir / "err");
        return p.wait();
    };
    fs::create_directories(dir);
    if (!fresh && once() != 0) state.SkipWithError(("quorvane_headless " + role + " failed").c_str());
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            fs::remove_all(dir / "data");
            state.ResumeTiming();
        }
        if (once() != 0) {
            state.SkipWithError(("quorvane_headless " + role + " failed").c_str());
            break;
        }
    }
    fs::remove_all(dir);
}

void BM_StartUpToTheStartScreen(benchmark::State& state, bool fresh) {
    timeHeadless(state, "start", fresh);
}
BENCHMARK_CAPTURE(BM_StartUpToTheStartScreen, fresh_data_folder, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUpToTheStartScreen, installed_data_folder, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_NewPlayersFirstLevel(benchmark::State& state) {
    timeHeadless(state, "story", true);
}
BENCHMARK(BM_NewPlayersFirstLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
