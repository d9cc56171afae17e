// Frame time at 1280 by 720 under the offscreen driver (SDL's software renderer), drawing included, of
// the shop with its four offers, the lottery with three faces up and the achievement list, each with
// the info bar as in play, from the shipped templates and the generated pictures.

#include <benchmark/benchmark.h>

#include "common/DrawnScreen.h"
#include "core/Singleton.h"
#include "menus/Lottery.h"
#include "menus/ShopUI.h"
#include "menus/achievements/AchieveController.h"
#include "menus/achievements/AchievementMenu.h"
#include "menus/common/GetObject.h"
#include "ui/UIManager.h"
#include "ui/system/EcoController.h"
#include "ui/system/UserInfo.h"

namespace {

// 0: the shop; 1: the lottery, faces up; 2: the achievement list.
void BM_ProgressScreens(benchmark::State& state) {
    DrawnScreen s;
    Singleton<EcoController>::Reset();
    Singleton<client::AchieveController>::Reset();
    auto& ui = UIManager::Instance();
    ui.InitWindow<GetObject>();
    switch (state.range(0)) {
        case 0:
            ui.ShowWindow<UserInfo>(0);
            ui.ShowWindow<ShopUI>();
            break;
        case 1:
            ui.ShowWindow<UserInfo>(0);
            ui.ShowWindow<Lottery>();
            s.e->runFixedSteps(20);  // the faces turned up
            break;
        default:
            ui.ShowWindow<UserInfo>(2);
            ui.ShowWindow<client::AchievementMenu>();
            break;
    }
    s.frames(state);
}
BENCHMARK(BM_ProgressScreens)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
