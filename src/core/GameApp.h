#pragma once
// The start-up behaviour of the first scene. When the scene starts it brings the application up in a
// fixed order; at exit it closes the sockets, tells the login service the player leaves, and ends
// and joins every background thread (ThreadOwner::stopAll). Each exit step runs under its own guard,
// so a step that fails (the engine logs it) keeps none of the later ones from running.
//
// Core does the steps it owns itself (frame rate, surviving scene changes, the event bus). The steps
// of the window manager, data store, sockets, audio, menus and login belong to later layers, which
// depend on core and not the other way round: the application fills them in, in one place, when it
// builds the first scene (populateFirstScene). An empty step is skipped. A step that throws ends
// start-up there (the engine logs the exception): nothing after it runs.

#include <functional>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Random.h"

class GameApp : public engine::Behaviour {
  public:
    struct Steps {
        // Start-up, in this order (the numbers are the start-up order; 1, 2 and 7 are core's own).
        std::function<void()> initWindowManager;   // 3  UIManager: UI camera, root canvas, event system
        std::function<void()> initConsole;         // 4  the developer console window (log lines go there)
        std::function<void()> initErrorCollector;  // 5  BugglyMgr: engine errors show in the error window
        std::function<void()> disableMultiTouch;   // 6
        std::function<void()> initPackagedFiles;   // 8  the reader of the packaged read-only files
        std::function<void()> initDatabase;        // 9  FileMgr.InitDatabase; throws when another client runs
        std::function<void()> initManagers;        // 10 EcoController, ClientController, AchieveController,
                                                   //    AudioController, BotServerSocket, in that order
        std::function<void()> initWindows;    // 11 MainMenu, GetObject, GameSetting, Dialogue, StoryDialogue
        std::function<void()> applySettings;  // 12 show and hide GameSetting once
        std::function<void()> showStartScreen;  // 13 LoginUI on layer 2
        std::function<void()> initLogin;        // 14 TapTapAuthme
        // Every frame: the "click" sound when the pointer goes down over a button.
        std::function<void()> everyFrame;
        // Exit, in this order, each on its own: one that throws is logged and the next still runs.
        std::function<void()> closeClientSocket;        // MainClientSocket.close
        std::function<void()> closeSinglePlayerServer;  // BotServerSocket.close
        std::function<void()> closeLocalNetworkHost;    // MainServerSocket.close
        std::function<void()> quitLogin;                // TapTapAuthme.QuitGame
    };

    explicit GameApp(Steps steps = {}) : steps_(std::move(steps)) {}

    // The application's shared generator, seeded with the millisecond (0 to 999) of the local time.
    static engine::Random ran;
    static int localMillisecond();

    void start() override;
    void update() override;
    void onApplicationQuit() override;

    // Builds what the first scene holds for start-up: the dispatcher object "Loom" (which records the
    // main thread as it wakes, before anything starts) and the object "GameApp".
    static GameApp* populateFirstScene(engine::Engine& engine, Steps steps);

  private:
    Steps steps_;
};
