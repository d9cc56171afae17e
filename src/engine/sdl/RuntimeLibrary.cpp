/*
 * Tries the library names in order, then looks functions up in the one that opened.
 */
#include "engine/sdl/RuntimeLibrary.h"

#include <SDL.h>

namespace engine::sdl {

RuntimeLibrary::RuntimeLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        handle_ = SDL_LoadObject(name);
        if (handle_) return;
        // The first failure's reason is kept, even if a later name opens, so test ok(), not
        // error().
        if (error_.empty()) error_ = SDL_GetError();
    }
}

void* RuntimeLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    void* f = SDL_LoadFunction(handle_, name);
    if (!f) error_ = std::string("no ") + name + " in the library: " + SDL_GetError();
    return f;
}

}  // namespace engine::sdl
