#pragma once
// The application's start-up: the first scene with the dispatcher and the start-up behaviour, and
// the start-up and exit steps of the managers the game has, in their fixed order.

#include "core/GameApp.h"

namespace engine {
class Engine;
}

namespace app {

inline constexpr const char* kFirstScene = "First";
// The menu scene (assets/Scenes/MainMenu.json): the background and the console button, loaded again
// whenever a battle or a screen goes back to the menus; it starts nothing.
inline constexpr const char* kMenuScene = "MainMenu";

// The steps of GameApp: the game's start-up, frame and exit, in their fixed order.
GameApp::Steps gameSteps();
// Registers the first scene ("First"): what the menu scene holds, the dispatcher "Loom" and "GameApp"
// with the steps (the game's unless a caller, a test recording them, gives others).
void registerFirstScene(engine::Engine& e, GameApp::Steps steps = gameSteps());

}  // namespace app
