/*
 * Brings the application up in numbered steps, passes each frame on to one step and shuts down in
 * order at exit. The work itself comes in as functions from outside, and only the frame rate, the
 * node's survival and the event bus are handled directly.
 */
#include "core/GameApp.h"

#include <chrono>

#include "core/EventCenter.h"
#include "core/Loom.h"
#include "core/ThreadOwner.h"

int GameApp::localMillisecond() {
    // Time zones move whole minutes, so the local millisecond is the system clock's.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The remainder keeps the part below one second: 1234567 ms gives 567.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

engine::Random GameApp::ran{static_cast<uint64_t>(GameApp::localMillisecond())};

namespace {
// Calling an empty std::function throws, which would end start-up at the first step left unset.
void run(const std::function<void()>& step) {
    if (step) step();
}
}  // namespace

void GameApp::start() {
    engine::Engine* e = node() ? node()->engine() : nullptr;
#ifdef __ANDROID__
    if (e) e->setTargetFrameRate(60);  // 1; other platforms keep the engine's default
#endif
    if (e) e->dontDestroyOnLoad(node());  // 2
    run(steps_.initWindowManager);        // 3
    run(steps_.initConsole);              // 4
    run(steps_.initErrorCollector);       // 5
    run(steps_.disableMultiTouch);        // 6
    // The bus is set up before the managers and windows, whose steps come later.
    EventCenter::Init();                  // 7
    run(steps_.initPackagedFiles);        // 8
    run(steps_.initDatabase);             // 9
    run(steps_.initManagers);             // 10
    run(steps_.initWindows);              // 11
    run(steps_.applySettings);            // 12
    run(steps_.showStartScreen);          // 13
    run(steps_.initLogin);                // 14
}

void GameApp::update() {
    run(steps_.everyFrame);
}

void GameApp::onApplicationQuit() {
    for (const auto* step : {&steps_.closeClientSocket, &steps_.closeSinglePlayerServer,
                             &steps_.closeLocalNetworkHost, &steps_.quitLogin})
        engine::Engine::guard("onApplicationQuit", [step] { run(*step); });
    // Every background thread ends here, before the process frees what they use.
    ThreadOwner::process().stopAll();
}

GameApp* GameApp::populateFirstScene(engine::Engine& engine, Steps steps) {
    // An existing dispatcher is kept, since a second Loom would make itself the current one as it
    // wakes.
    if (!Loom::hasDispatcher()) engine.createObject("Loom")->addComponent<Loom>();
    return engine.createObject("GameApp")->addComponent<GameApp>(std::move(steps));
}
