// The start screen's drawn frame at 1280 by 720 under the offscreen driver: the first screen the game
// shows (its background, the title and the start button), from the shipped template and the
// generated pictures.

#include <benchmark/benchmark.h>

#include <memory>

#include "DrawnFrame.h"
#include "core/EventCenter.h"
#include "core/Loom.h"
#include "data/TempDataFolder.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "menus/LoginUI.h"
#include "ui/AudioController.h"
#include "ui/UIManager.h"

namespace {

void BM_StartScreenFrame(benchmark::State& state) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::setClock(clock);
    engine::EngineLog::setEchoToStderr(false);
    TempDataFolder data;
    engine::Engine e(clock);
    e.createObject("Loom")->addComponent<Loom>();
    EventCenter::Instance().Clear();
    UIManager::ResetForTests();
    AudioController::ResetForTests();
    benchdraw::timeFrames(state, e, 2, "start_screen", {}, [&] {
        UIManager::Instance().ShowWindow<LoginUI>(2);
        e.runFixedSteps(30);
    });
    UIManager::ResetForTests();
    EventCenter::Instance().Clear();
}
BENCHMARK(BM_StartScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
