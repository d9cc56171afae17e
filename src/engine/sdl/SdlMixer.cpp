#include "engine/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

namespace engine::sdl {

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// With the driver left to SDL, SDL tries ALSA among others, and without a sound card the ALSA library
// writes a dozen lines of its own errors to the terminal. The game says once in its log that it runs
// without sound instead (SdlBackend), so ALSA's error handler is replaced by one that drops them.
// SDL loads ALSA at run time; loaded here first (and kept), it is the same library.
void quietAlsa() {
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set) set(&ignoreAlsaError);
        return true;
    }();
    (void)done;
}

}  // namespace

SdlMixer::SdlMixer(int channels) {
    // A driver chosen by the player keeps its own messages.
    if (!std::getenv("SDL_AUDIODRIVER")) quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("no audio: ") + SDL_GetError();
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error_ = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    channels_ = Mix_AllocateChannels(channels);
    open_ = true;
}

SdlMixer::~SdlMixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [f, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixer::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) SDL_Log("cannot decode %s: %s", file.c_str(), Mix_GetError());
    return chunks_[file] = c;
}

bool SdlMixer::grow(int n) {
    if (!open_) return false;
    if (n > channels_) channels_ = Mix_AllocateChannels(n);
    return channels_ >= n;
}

bool SdlMixer::play(int channel, const std::string& file, bool loop, double volume) {
    if (!open_ || channel < 0 || channel >= channels_) return false;
    Mix_Chunk* c = chunk(file);
    if (!c) return false;
    Mix_HaltChannel(channel);
    setVolume(channel, volume);
    return Mix_PlayChannel(channel, c, loop ? -1 : 0) == channel;
}

void SdlMixer::stop(int channel) {
    if (open_ && channel >= 0 && channel < channels_) Mix_HaltChannel(channel);
}

void SdlMixer::setVolume(int channel, double volume) {
    if (open_ && channel >= 0 && channel < channels_)
        Mix_Volume(channel, int(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
}

bool SdlMixer::playing(int channel) const {
    return open_ && channel >= 0 && channel < channels_ && Mix_Playing(channel) != 0;
}

}  // namespace engine::sdl
