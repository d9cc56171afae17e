#pragma once

namespace engine {
class Engine;
}

namespace app {

// The scene shown until the game's own start-up takes over: a background and the title.
inline constexpr const char* kTitleScene = "Title";
void registerTitleScene(engine::Engine& e);
// Puts the title's objects into the current scene.
void buildTitle(engine::Engine& e);

}  // namespace app
