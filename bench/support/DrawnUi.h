#pragma once
// A drawn UI for frame benchmarks: a fresh engine on a manual clock with the dispatcher, the shipped
// databases in a temporary folder, the UI's and the battle display's behaviours registered, the
// window manager started afresh, and the SDL backend at 1280 by 720 under the offscreen driver
// (SDL's software renderer), without sound.
//
//   DrawnUi ui(state);
//   if (!ui) return;                      // the backend did not open (the state says why)
//   ... show windows ...
//   ui.frames(state);                     // one engine frame, drawn and presented, per iteration

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "client/ClientRegistry.h"
#include "core/EventCenter.h"
#include "core/Loom.h"
#include "data/TempDataFolder.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Ui.h"
#include "engine/sdl/SdlBackend.h"
#include "ui/AudioController.h"
#include "ui/UIManager.h"

struct DrawnUi {
    explicit DrawnUi(benchmark::State& state) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::setClock(clock);
        engine::EngineLog::setEchoToStderr(false);
        client::registerClientClasses();
        data = std::make_unique<TempDataFolder>();
        eng = std::make_unique<engine::Engine>(clock);
        eng->createObject("Loom")->addComponent<Loom>();
        EventCenter::Instance().Clear();
        UIManager::ResetForTests();
        AudioController::ResetForTests();
        engine::sdl::BackendOptions o;
        o.window.hidden = true;
        o.sound = false;
        std::string error;
        backend = engine::sdl::SdlBackend::open(*eng, o, &error);
        if (!backend) state.SkipWithError(error.c_str());
    }
    ~DrawnUi() {
        backend.reset();
        UIManager::ResetForTests();
        EventCenter::Instance().Clear();
    }
    explicit operator bool() const { return backend != nullptr; }

    // The measured loop; the counter "drawn" is the number of graphics drawn. QUORVANE_BENCH_SHOT=<file>
    // keeps a picture of the last frame.
    void frames(benchmark::State& state) {
        for (auto _ : state) {
            eng->runFrames(1);
            backend->draw();
            backend->present();
        }
        state.counters["drawn"] = double(engine::collectDrawList(*eng).size());
        if (const char* shot = std::getenv("QUORVANE_BENCH_SHOT")) backend->window().savePng(shot);
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<TempDataFolder> data;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::sdl::SdlBackend> backend;
};
