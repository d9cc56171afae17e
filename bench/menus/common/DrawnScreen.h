#pragma once
// For benchmarks of menu screens: a fresh data folder with the shipped databases, an engine on a
// manual clock with the dispatcher, the UI's singletons started afresh, the client's classes (and the
// menus' shared elements) registered, and the SDL backend at 1280 by 720 under the offscreen driver
// (SDL's software renderer), so that a frame can be timed drawing included.
//
//   DrawnScreen s;
//   UIManager::Instance().ShowWindow<X>();
//   s.frames(state);   // 30 frames to settle, then one drawn frame per iteration

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/EventCenter.h"
#include "core/Loom.h"
#include "data/TempDataFolder.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Ui.h"
#include "engine/sdl/SdlBackend.h"
#include "menus/common/MenusCommonRegistry.h"
#include "ui/AudioController.h"
#include "ui/UIManager.h"

struct DrawnScreen {
    DrawnScreen() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::setClock(clock);
        engine::EngineLog::setEchoToStderr(false);
        registerMenusCommonClasses();
        data = std::make_unique<TempDataFolder>();
        e = std::make_unique<engine::Engine>(clock);
        e->createObject("Loom")->addComponent<Loom>();
        EventCenter::Instance().Clear();
        UIManager::ResetForTests();
        AudioController::ResetForTests();
        engine::sdl::BackendOptions o;
        o.window.hidden = true;
        o.sound = false;
        backend = engine::sdl::SdlBackend::open(*e, o, &error);
    }
    ~DrawnScreen() {
        backend.reset();
        UIManager::ResetForTests();
        EventCenter::Instance().Clear();
        e.reset();
        data.reset();
    }
    // False (the benchmark skipped with the reason) when no window could be opened.
    bool ready(benchmark::State& state) {
        if (!backend) state.SkipWithError(error.c_str());
        return backend != nullptr;
    }
    double drawn() const { return double(engine::collectDrawList(*e).size()); }
    // The benchmark's loop: 30 frames to let animations settle, then one drawn frame per iteration,
    // with the engine's part (windows, layout, draw list) and the drawing counted apart.
    void frames(benchmark::State& state) {
        if (!ready(state)) return;
        e->runFrames(30);
        std::chrono::duration<double, std::milli> engineTime{0}, drawTime{0};
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            e->runFrames(1);
            const auto t1 = std::chrono::steady_clock::now();
            backend->draw();
            backend->present();
            drawTime += std::chrono::steady_clock::now() - t1;
            engineTime += t1 - t0;
        }
        state.counters["engine_ms"] = engineTime.count() / double(state.iterations());
        state.counters["draw_ms"] = drawTime.count() / double(state.iterations());
        state.counters["drawn"] = drawn();
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<TempDataFolder> data;
    std::unique_ptr<engine::Engine> e;
    std::unique_ptr<engine::sdl::SdlBackend> backend;
    std::string error;
};
