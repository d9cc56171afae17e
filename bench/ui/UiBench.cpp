// The console's log under its 200-piece cap, showing and hiding a window, and swapping a template layer.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/EventCenter.h"
#include "core/Loom.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "ui/ConfirmBox.h"
#include "ui/UIManager.h"
#include "ui/system/SystemRegistry.h"
#include "ui/system/TstConsole.h"

namespace {

// The surroundings of one benchmark, built anew for each run so that no window or listener carries
// over from the one before.
struct World {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> eng;
    World() {
        engine::setClock(clock);
        engine::EngineLog::setEchoToStderr(false);
        registerUiSystemClasses();
        eng = std::make_unique<engine::Engine>(clock);
        eng->createObject("Loom")->addComponent<Loom>();
        EventCenter::Instance().Clear();
        UIManager::ResetForTests();
    }
    ~World() {
        // The windows are reset while their engine still exists; only then is the engine freed.
        UIManager::ResetForTests();
        eng.reset();
    }
};

void BM_ConsolePushLog(benchmark::State& state) {
    World w;
    auto* console = UIManager::Instance().InitWindow<TstConsole>();
    // 300 lines overfill the cap of 200, so every measured push meets a full log and pays for
    // making room too.
    for (int i = 0; i < 300; ++i) console->PushLog("[12:00:00] 预热的一行日志 " + std::to_string(i), false);
    const std::string line = "[12:00:00] [recieve] Minor|type:damaged,id:123,value:4,isP1:True$";
    for (auto _ : state) console->PushLog(line, false);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConsolePushLog);

// An engine error with a stack trace of 20 frames, pushed while the console is full.
void BM_ConsolePushError(benchmark::State& state) {
    World w;
    auto* console = UIManager::Instance().InitWindow<TstConsole>();
    for (int i = 0; i < 300; ++i) console->PushLog("[12:00:00] 预热的一行日志 " + std::to_string(i), false);
    std::string error = "Server caught error 未找到卡牌 ";
    // Ends as one text of 21 lines, the message and 20 frames, handed over in a single push.
    for (int i = 0; i < 20; ++i) error += "\n  at quorvane::frame" + std::to_string(i) + "() [0x4a3f2c]";
    for (auto _ : state) console->PushLog(error, false);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConsolePushError);

void BM_ShowHideWindow(benchmark::State& state) {
    World w;
    auto& ui = UIManager::Instance();
    // The window is made before the loop, so only showing and hiding are timed. No frame runs in
    // between.
    ui.InitWindow<ConfirmBox>(0);
    for (auto _ : state) {
        ui.ShowWindow<ConfirmBox>();
        ui.HideWindow<ConfirmBox>();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShowHideWindow);

void BM_SwapTemplateLayer(benchmark::State& state) {
    World w;
    auto& ui = UIManager::Instance();
    int layer = 0;
    for (auto _ : state) {
        // Alternates 2, 0, 2, 0, so each InitWindow asks for another layer than the last and has
        // an instance to replace.
        layer = 2 - layer;
        ui.InitWindow<ConfirmBox>(layer);
        w.eng->runFrame();  // frees the replaced instance
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SwapTemplateLayer);

}  // namespace
