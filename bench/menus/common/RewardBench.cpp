// Frame time at 1280 by 720 under the offscreen driver (SDL's software renderer), drawing included, of
// the menus' info bar alone and with the reward window showing a card over it, from the shipped
// templates and the generated pictures.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "client/ClientRegistry.h"
#include "core/EventCenter.h"
#include "core/Loom.h"
#include "data/GameDatabase.h"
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
#include "ui/system/UserInfo.h"

namespace {

void BM_RewardWindowOverTheInfoBar(benchmark::State& state) {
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
        auto& ui = UIManager::Instance();
        ui.InitWindow<GetObject>();
        ui.ShowWindow<UserInfo>(0);
        GameDatabase::gainCard(6);
        EcoController::Instance().ChangeCoin(100);
        if (state.range(0)) ui.ShowWindow<GetObject>();
        e.runFixedSteps(30);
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
// 0: the info bar alone; 1: the reward window showing a card over it.
BENCHMARK(BM_RewardWindowOverTheInfoBar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
