#pragma once
// Audio sources and where they play. The engine's output is pluggable: a null output that records
// every call serves tests and headless runs; the drawn backend installs one that mixes.

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

struct AudioClip;

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void play(int source, const AudioClip& clip, bool loop, double volume) = 0;
    virtual void stop(int source) = 0;
    virtual void setVolume(int source, double volume) = 0;
    virtual bool isPlaying(int source) const = 0;
};

// Records calls as lines ("play 1 Sound/click loop=0 volume=0.5", "stop 1", "volume 1 0.25"); a source
// counts as playing from play until stop.
class NullAudioOutput final : public AudioOutput {
  public:
    void play(int source, const AudioClip& clip, bool loop, double volume) override;
    void stop(int source) override;
    void setVolume(int source, double volume) override;
    bool isPlaying(int source) const override;
    std::vector<std::string> calls;

  private:
    std::vector<int> playing_;
};

class AudioSource : public Behaviour {
  public:
    bool loop = false;
    bool playOnAwake = false;

    AudioSource();
    void fields(FieldVisitor& v) override;
    void awake() override;
    void onDestroy() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> c);
    double volume() const { return volume_; }
    // Takes effect at once on a playing source.
    void setVolume(double v);
    void play();
    void stop();
    bool isPlaying() const;
    int id() const { return id_; }

  private:
    AudioOutput* output() const;
    std::shared_ptr<const AudioClip> clip_;
    std::string clipPath_;
    double volume_ = 1;
    int id_;
};

}  // namespace engine
