// The title screen's drawn frame at 1280 by 720 under the offscreen driver: its full-screen
// background, the shade over it and three lines of text, with the generated pictures of the build.

#include <benchmark/benchmark.h>

#include <memory>

#include "DrawnFrame.h"
#include "app/TitleScene.h"
#include "engine/Clock.h"
#include "engine/Engine.h"

namespace {

void BM_TitleFrame(benchmark::State& state) {
    engine::Engine e(std::make_shared<engine::ManualClock>());
    app::buildTitle(e);
    benchdraw::timeFrames(state, e, 5, "title");
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
