// Frame time at 1280 by 720 under the offscreen driver, drawing included, of the front door's screens
// with their shipped templates: the start screen, the login prompt over it, and the main menu with
// its top bar.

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
#include "engine/sdl/SdlBackend.h"
#include "menus/LoginUI.h"
#include "menus/MainMenu.h"
#include "menus/PlatformLoginWindow.h"
#include "menus/Toolbar.h"
#include "ui/AudioController.h"
#include "ui/UIManager.h"
#include "ui/system/EcoController.h"
#include "ui/system/SystemRegistry.h"

namespace {

struct World {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::sdl::SdlBackend> backend;
    World() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::setClock(clock);
        engine::EngineLog::setEchoToStderr(false);
        registerUiSystemClasses();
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
    }
    ~World() {
        UIManager::ResetForTests();
        backend.reset();
        eng.reset();
    }
    void frames(benchmark::State& state) {
        if (!backend) {
            state.SkipWithError("no offscreen window");
            return;
        }
        eng->runFrames(30);
        // The engine's part (the windows, the layout, the draw list) apart from the software drawing.
        std::chrono::duration<double, std::milli> engineTime{0}, drawTime{0};
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            eng->runFrames(1);
            auto t1 = std::chrono::steady_clock::now();
            backend->draw();
            backend->present();
            drawTime += std::chrono::steady_clock::now() - t1;
            engineTime += t1 - t0;
        }
        state.counters["engine_ms"] = engineTime.count() / double(state.iterations());
        state.counters["draw_ms"] = drawTime.count() / double(state.iterations());
    }
};

void BM_StartScreenFrame(benchmark::State& state) {
    World w;
    UIManager::Instance().ShowWindow<LoginUI>(2);
    w.frames(state);
}
BENCHMARK(BM_StartScreenFrame)->Unit(benchmark::kMillisecond);

void BM_LoginPromptFrame(benchmark::State& state) {
    World w;
    UIManager::Instance().ShowWindow<LoginUI>();
    PlatformLoginWindow::Ask("远行者", [](std::optional<std::string>) {});
    w.frames(state);
}
BENCHMARK(BM_LoginPromptFrame)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrame(benchmark::State& state) {
    TempDataFolder data;
    World w;
    Singleton<EcoController>::Reset();
    UIManager::Instance().InitWindow<MainMenu>();
    UIManager::Instance().ShowWindow<MainMenu>();
    w.frames(state);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
void BM_EmptyFrame(benchmark::State& state) {
    World w;
    w.frames(state);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
}  // namespace
