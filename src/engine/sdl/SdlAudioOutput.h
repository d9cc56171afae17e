#pragma once
// The engine's audio output through SDL_mixer: each audio source gets a mixer channel of its own.
// Without an audio device it stays silent and answers as a silent device would.

#include <map>
#include <memory>

#include "engine/Audio.h"
#include "engine/sdl/SdlMixer.h"

namespace engine::sdl {

class SdlAudioOutput final : public AudioOutput {
  public:
    explicit SdlAudioOutput(std::shared_ptr<SdlMixer> mixer) : mixer_(std::move(mixer)) {}
    void play(int source, const AudioClip& clip, bool loop, double volume) override;
    void stop(int source) override;
    void setVolume(int source, double volume) override;
    bool isPlaying(int source) const override;

  private:
    int channel(int source);
    std::shared_ptr<SdlMixer> mixer_;
    std::map<int, int> channels_;  // source -> mixer channel
};

}  // namespace engine::sdl
