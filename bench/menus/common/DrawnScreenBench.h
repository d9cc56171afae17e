#pragma once
// The frame time of a menu screen at 1280 by 720 under the offscreen driver (SDL's software renderer),
// drawing included, from the shipped templates and the generated pictures: a fresh data folder and
// engine, the UI's singletons afresh, the economy from the shipped rows and the reward window made as
// start-up makes it; `show` puts the screen up, `steps` fixed steps let its animations settle.
//
//   benchDrawnScreen(state, 30, [&](UIManager& ui, engine::Engine& e) { ui.ShowWindow<ShopUI>(); });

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
#include "menus/common/GetObject.h"
#include "ui/AudioController.h"
#include "ui/UIManager.h"
#include "ui/system/EcoController.h"

template <class Show>
void benchDrawnScreen(benchmark::State& state, int steps, Show show) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto clock = std::make_shared<engine::ManualClock>();
    engine::setClock(clock);
    engine::EngineLog::setEchoToStderr(false);
    client::registerClientClasses();
    TempDataFolder data;
    engine::Engine e(clock);
    e.createObject("Loom")->addComponent<Loom>();
    EventCenter::Instance().Clear();
    UIManager::ResetForTests();
    AudioController::ResetForTests();
    Singleton<EcoController>::Reset();
    {
        engine::sdl::BackendOptions o;
        o.window.hidden = true;
        o.sound = false;
        std::string error;
        auto backend = engine::sdl::SdlBackend::open(e, o, &error);
        if (!backend) {
            state.SkipWithError(error.c_str());
            return;
        }
        UIManager::Instance().InitWindow<GetObject>();
        show(UIManager::Instance(), e);
        e.runFixedSteps(steps);
        for (auto _ : state) {
            e.runFrames(1);
            backend->draw();
            backend->present();
        }
        state.counters["drawn"] = double(engine::collectDrawList(e).size());
    }
    UIManager::ResetForTests();
    EventCenter::Instance().Clear();
}
