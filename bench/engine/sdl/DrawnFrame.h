#pragma once
// The frame loop of the drawn benchmarks: a hidden 1280 by 720 window under SDL's offscreen driver
// (the software renderer) on an engine whose scene the benchmark has built, timing the engine's
// frame, the drawing and the presenting of each frame; what is drawn to the screen is done in
// present(), so it is counted.
//
// Another scene joins as a function that builds it on the engine (with the resource roots it needs)
// and one call: benchdraw::timeFrames(state, engine, 100, "name").

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/sdl/SdlBackend.h"

namespace benchdraw {

// Fewer drawn items than `minItems` means the scene was not built (templates or pictures missing).
// With QUORVANE_BENCH_SHOTS=<folder>, the last frame is kept as <folder>/<shot>.png. `beforeFrame`
// runs before each frame (what changes from one frame to the next), with the frame's number from 0;
// `opened` once the window is open (a scene that needs the real text metrics is built there).
inline void timeFrames(benchmark::State& state, engine::Engine& e, size_t minItems, const std::string& shot,
                       const std::function<void(long long frame)>& beforeFrame = {},
                       const std::function<void()>& opened = {}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::sdl::BackendOptions o;
    o.window.hidden = true;
    o.sound = false;
    std::string error;
    auto backend = engine::sdl::SdlBackend::open(e, o, &error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (opened) opened();
    e.runFrames(1);
    if (collectDrawList(e).size() < minItems) {
        state.SkipWithError("the scene was not built (templates or pictures missing)");
        return;
    }
    long long frame = 0;
    for (auto _ : state) {
        if (beforeFrame) beforeFrame(frame);
        ++frame;
        e.runFrames(1);
        backend->draw();
        backend->present();
    }
    backend->draw();
    state.counters["drawn"] = double(collectDrawList(e).size());
    const char* shots = std::getenv("QUORVANE_BENCH_SHOTS");
    if (shots && !shot.empty()) backend->window().savePng(std::string(shots) + "/" + shot + ".png");
}

}  // namespace benchdraw
