// The whole game process up to its start screen (quorvane_headless start: the first scene's start-up
// without the drawn backend), on a fresh data folder (the databases installed first) and on an
// installed one.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "ChildProcess.h"

namespace fs = std::filesystem;

namespace {

void BM_StartUpToTheStartScreen(benchmark::State& state, bool fresh) {
    const fs::path dir = fs::temp_directory_path() / ("quorvane-startup-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::vector<std::string> args = {QUORVANE_HEADLESS,       "start",         "--data-dir",
                                           (dir / "data").string(), "--single-port", "0"};
    auto once = [&] {
        apptest::ChildProcess p(args, dir / "out", dir / "err");
        return p.wait();
    };
    fs::create_directories(dir);
    if (!fresh && once() != 0) state.SkipWithError("the start-up failed");
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            fs::remove_all(dir / "data");
            state.ResumeTiming();
        }
        if (once() != 0) {
            state.SkipWithError("the start-up failed");
            break;
        }
    }
    fs::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_StartUpToTheStartScreen, fresh_data_folder, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartUpToTheStartScreen, installed_data_folder, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
