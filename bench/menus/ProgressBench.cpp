// Frame time at 1280 by 720 under the offscreen driver (SDL's software renderer), drawing included, of
// the shop with its four offers, the lottery with three faces up and the achievement list, each over
// the info bar as in play, from the shipped templates and the generated pictures.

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
#include "menus/Lottery.h"
#include "menus/ShopUI.h"
#include "menus/achievements/AchieveController.h"
#include "menus/achievements/AchievementMenu.h"
#include "menus/common/GetObject.h"
#include "ui/AudioController.h"
#include "ui/UIManager.h"
#include "ui/system/EcoController.h"
#include "ui/system/UserInfo.h"

namespace {

void BM_ProgressScreens(benchmark::State& state) {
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
        Singleton<client::AchieveController>::Reset();
        switch (state.range(0)) {
            case 0:
                ui.ShowWindow<UserInfo>(0);
                ui.ShowWindow<ShopUI>();
                break;
            case 1:
                ui.ShowWindow<UserInfo>(0);
                ui.ShowWindow<Lottery>();
                break;
            default:
                ui.ShowWindow<UserInfo>(2);
                ui.ShowWindow<client::AchievementMenu>();
                break;
        }
        e.runFixedSteps(20);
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
// 0: the shop; 1: the lottery, faces up; 2: the achievement list.
BENCHMARK(BM_ProgressScreens)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
