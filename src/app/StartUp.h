#pragma once
// The application's start-up: the first scene with the dispatcher and the start-up behaviour, and
// the start-up and exit steps of the managers the game has, in their fixed order.

#include "core/GameApp.h"

namespace engine {
class Engine;
}

namespace app {

inline constexpr const char* kFirstScene = "First";

// The steps of GameApp for the managers and windows that exist.
GameApp::Steps gameSteps();
// Registers the first scene ("First"): the dispatcher "Loom" and "GameApp" with gameSteps().
void registerFirstScene(engine::Engine& e);

}  // namespace app
