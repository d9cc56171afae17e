#pragma once
// For benchmarks of menu screens: a fresh data folder with the shipped databases, an engine on a
// manual clock with the dispatcher, the UI's singletons started afresh, the client's classes (and the
// menus' shared elements) registered, and the SDL backend at 1280 by 720 under the offscreen driver
// (SDL's software renderer), so that a frame can be timed drawing included.
//
//   DrawnScreen s;
//   if (!s.ready(state)) return;
//   UIManager::Instance().ShowWindow<X>();
//   for (auto _ : state) s.frame();

#include <benchmark/benchmark.h>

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
    // One frame of the loop, drawn and presented.
    void frame() {
        e->runFrames(1);
        backend->draw();
        backend->present();
    }
    double drawn() const { return double(engine::collectDrawList(*e).size()); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<TempDataFolder> data;
    std::unique_ptr<engine::Engine> e;
    std::unique_ptr<engine::sdl::SdlBackend> backend;
    std::string error;
};
