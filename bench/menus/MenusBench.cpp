// Frame time at 1280 by 720 under the offscreen driver, drawing included, of the front door's screens
// with their shipped templates: the start screen, the login prompt over it, and the main menu with
// its top bar, and the local-network window over the main menu in the menu scene.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "common/DrawnScreen.h"
#include "core/Singleton.h"
#include "menus/LoginUI.h"
#include "menus/MainMenu.h"
#include "menus/MultiPlayer.h"
#include "menus/PlatformLoginWindow.h"
#include "ui/UIManager.h"
#include "ui/system/EcoController.h"
#include "ui/system/SystemRegistry.h"

namespace {

void BM_StartScreenFrame(benchmark::State& state) {
    DrawnScreen w;
    UIManager::Instance().ShowWindow<LoginUI>(2);
    w.frames(state);
}
BENCHMARK(BM_StartScreenFrame)->Unit(benchmark::kMillisecond);

void BM_LoginPromptFrame(benchmark::State& state) {
    DrawnScreen w;
    UIManager::Instance().ShowWindow<LoginUI>();
    PlatformLoginWindow::Ask("远行者", [](std::optional<std::string>) {});
    w.frames(state);
}
BENCHMARK(BM_LoginPromptFrame)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrame(benchmark::State& state) {
    DrawnScreen w;
    Singleton<EcoController>::Reset();
    UIManager::Instance().InitWindow<MainMenu>();
    UIManager::Instance().ShowWindow<MainMenu>();
    w.frames(state);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond);

// The menu scene (its background) under the main menu, the local-network window and its status box.
void BM_LocalNetworkFrame(benchmark::State& state) {
    DrawnScreen w;
    Singleton<EcoController>::Reset();
    registerUiSystemClasses();  // the scene's console button
    w.e->loadSceneNow("MainMenu");
    auto& ui = UIManager::Instance();
    ui.InitWindow<MainMenu>();
    ui.ShowWindow<MainMenu>();
    ui.ShowWindow<MultiPlayer>();
    ui.FindWindow<MultiPlayer>()->onConnectionSuccess();
    w.frames(state);
}
BENCHMARK(BM_LocalNetworkFrame)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
void BM_EmptyFrame(benchmark::State& state) {
    DrawnScreen w;
    w.frames(state);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
}  // namespace
