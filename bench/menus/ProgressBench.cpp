// Frame time at 1280 by 720 under the offscreen driver (SDL's software renderer), drawing included, of
// the shop with its four offers, the lottery with three faces up and the achievement list, each over
// the info bar as in play, from the shipped templates and the generated pictures.

#include "common/DrawnScreenBench.h"
#include "menus/Lottery.h"
#include "menus/ShopUI.h"
#include "menus/achievements/AchieveController.h"
#include "menus/achievements/AchievementMenu.h"
#include "ui/system/UserInfo.h"

namespace {

void BM_ProgressScreens(benchmark::State& state) {
    benchDrawnScreen(state, 20, [&](UIManager& ui, engine::Engine&) {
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
    });
}
// 0: the shop; 1: the lottery, faces up; 2: the achievement list.
BENCHMARK(BM_ProgressScreens)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
