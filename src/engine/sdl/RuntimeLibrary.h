#pragma once
// A shared library opened when it is first needed rather than linked, so that the game loads it (and
// everything it loads in turn) only when it uses it: SDL_mixer when sound is on, SDL_image for a
// picture our own PNG reader does not read. Once open, a library stays loaded until the process ends:
// its code may still run at exit (the threads it started, another static's clean-up calling it), and
// what its initialisers keep would read as leaked once its globals were unmapped.
//
//   static RuntimeLibrary lib({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
//   auto* open = lib.function<decltype(Mix_OpenAudio)>("Mix_OpenAudio");  // null when missing

#include <initializer_list>
#include <string>

namespace engine::sdl {

class RuntimeLibrary {
  public:
    // Opens the first of the names that opens.
    explicit RuntimeLibrary(std::initializer_list<const char*> names);
    RuntimeLibrary(const RuntimeLibrary&) = delete;
    RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

    bool ok() const { return handle_ != nullptr; }
    // Why the library or the last missing function could not be had.
    const std::string& error() const { return error_; }

    // The function of that name, null (and error() says so) when the library or the function is missing.
    template <class F>
    F* function(const char* name) {
        return reinterpret_cast<F*>(symbol(name));
    }

  private:
    void* symbol(const char* name);
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine::sdl
