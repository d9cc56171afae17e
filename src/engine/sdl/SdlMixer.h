#pragma once
// Sound through SDL_mixer: decoded clips cached by file, one mixer channel per audio source.
// Without an audio device (or with SDL_AUDIODRIVER=dummy and no mixer) it stays silent: every call
// is accepted and does nothing, so the game runs the same. With the driver left to SDL
// (SDL_AUDIODRIVER unset), a missing device writes nothing to the terminal: the sound libraries' own
// error lines are dropped, and error() says what was missing.

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine::sdl {

class SdlMixer {
  public:
    explicit SdlMixer(int channels = 16);
    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    bool available() const { return open_; }
    const std::string& error() const { return error_; }
    int channels() const { return channels_; }
    // Makes room for at least n channels; false without a device.
    bool grow(int n);

    // Plays the clip file on the channel (from its start), looping for ever when `loop`.
    // Answers false when the device is missing or the file cannot be decoded.
    bool play(int channel, const std::string& file, bool loop, double volume);
    void stop(int channel);
    void setVolume(int channel, double volume);
    bool playing(int channel) const;

  private:
    Mix_Chunk* chunk(const std::string& file);
    bool open_ = false;
    int channels_ = 0;
    std::string error_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace engine::sdl
