// Frame time at 1280 by 720 under the offscreen driver (SDL's software renderer), drawing included, of
// the menus' info bar alone and with the reward window showing a card over it, from the shipped
// templates and the generated pictures.

#include "DrawnScreenBench.h"
#include "data/GameDatabase.h"
#include "ui/system/UserInfo.h"

namespace {

void BM_RewardWindowOverTheInfoBar(benchmark::State& state) {
    benchDrawnScreen(state, 30, [&](UIManager& ui, engine::Engine&) {
        ui.ShowWindow<UserInfo>(0);
        GameDatabase::gainCard(6);
        EcoController::Instance().ChangeCoin(100);
        if (state.range(0)) ui.ShowWindow<GetObject>();
    });
}
// 0: the info bar alone; 1: the reward window showing a card over it.
BENCHMARK(BM_RewardWindowOverTheInfoBar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
