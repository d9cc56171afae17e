// Frame time at 1280 by 720 under the offscreen driver (SDL's software renderer), drawing included, of
// the menus' info bar alone and with the reward window showing a card over it, from the shipped
// templates and the generated pictures.

#include <benchmark/benchmark.h>

#include "DrawnScreen.h"
#include "core/Singleton.h"
#include "data/GameDatabase.h"
#include "menus/common/GetObject.h"
#include "ui/UIManager.h"
#include "ui/system/EcoController.h"
#include "ui/system/UserInfo.h"

namespace {

void BM_RewardWindowOverTheInfoBar(benchmark::State& state) {
    DrawnScreen s;
    Singleton<EcoController>::Reset();
    auto& ui = UIManager::Instance();
    ui.InitWindow<GetObject>();
    ui.ShowWindow<UserInfo>(0);
    GameDatabase::gainCard(6);
    EcoController::Instance().ChangeCoin(100);
    if (state.range(0)) ui.ShowWindow<GetObject>();
    s.frames(state);
}
// 0: the info bar alone; 1: the reward window showing a card over it.
BENCHMARK(BM_RewardWindowOverTheInfoBar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
