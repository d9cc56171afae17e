#include "engine/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

#include "engine/sdl/RuntimeLibrary.h"

namespace engine::sdl {

namespace {

// SDL_mixer, opened when the first mixer is made: a game without sound never loads it, nor the
// decoders it brings.
struct MixerLibrary {
    RuntimeLibrary lib{"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
#define QUORVANE_MIX(name) decltype(Mix_##name)* name = lib.function<decltype(Mix_##name)>("Mix_" #name)
    QUORVANE_MIX(OpenAudio);
    QUORVANE_MIX(Init);
    QUORVANE_MIX(AllocateChannels);
    QUORVANE_MIX(HaltChannel);
    QUORVANE_MIX(FreeChunk);
    QUORVANE_MIX(CloseAudio);
    QUORVANE_MIX(Quit);
    QUORVANE_MIX(LoadWAV_RW);
    QUORVANE_MIX(PlayChannelTimed);
    QUORVANE_MIX(Volume);
    QUORVANE_MIX(Playing);
#undef QUORVANE_MIX

    bool complete() const {
        return OpenAudio && Init && AllocateChannels && HaltChannel && FreeChunk && CloseAudio && Quit &&
               LoadWAV_RW && PlayChannelTimed && Volume && Playing;
    }
};

MixerLibrary& mix() {
    static MixerLibrary library;
    return library;
}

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
    if (!mix().complete()) {
        error_ = "no SDL_mixer: " + mix().lib.error();
        return;
    }
    // A driver chosen by the player keeps its own messages.
    if (!std::getenv("SDL_AUDIODRIVER")) quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("no audio: ") + SDL_GetError();
        return;
    }
    if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error_ = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix().Init(MIX_INIT_OGG);
    channels_ = mix().AllocateChannels(channels);
    open_ = true;
}

SdlMixer::~SdlMixer() {
    if (!open_) return;
    mix().HaltChannel(-1);
    for (auto& [f, c] : chunks_) mix().FreeChunk(c);
    mix().CloseAudio();
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixer::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = mix().LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!c) SDL_Log("cannot decode %s: %s", file.c_str(), Mix_GetError());
    return chunks_[file] = c;
}

bool SdlMixer::grow(int n) {
    if (!open_) return false;
    if (n > channels_) channels_ = mix().AllocateChannels(n);
    return channels_ >= n;
}

bool SdlMixer::play(int channel, const std::string& file, bool loop, double volume) {
    if (!open_ || channel < 0 || channel >= channels_) return false;
    Mix_Chunk* c = chunk(file);
    if (!c) return false;
    mix().HaltChannel(channel);
    setVolume(channel, volume);
    return mix().PlayChannelTimed(channel, c, loop ? -1 : 0, -1) == channel;
}

void SdlMixer::stop(int channel) {
    if (open_ && channel >= 0 && channel < channels_) mix().HaltChannel(channel);
}

void SdlMixer::setVolume(int channel, double volume) {
    if (open_ && channel >= 0 && channel < channels_)
        mix().Volume(channel, int(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME + 0.5));
}

bool SdlMixer::playing(int channel) const {
    return open_ && channel >= 0 && channel < channels_ && mix().Playing(channel) != 0;
}

}  // namespace engine::sdl
