#pragma once
// SDL without a display or a sound device: the software renderer into memory, and silent audio.

#include <cstdlib>

namespace engine::sdl {

inline void useOffscreenDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace engine::sdl
