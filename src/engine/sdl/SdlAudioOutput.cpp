/*
 * Gives each source its own mixer channel on its first play and routes later calls to it, while
 * stop, setVolume and isPlaying never assign one.
 */
#include "engine/sdl/SdlAudioOutput.h"

#include "engine/Resources.h"

namespace engine::sdl {

int SdlAudioOutput::channel(int source) {
    auto it = channels_.find(source);
    if (it != channels_.end()) return it->second;
    int next = int(channels_.size());
    // Numbers follow the order of first play: with 16 mixer channels, the seventeenth source gets
    // number 16, so grow is asked for 24.
    if (next >= mixer_->channels() && !mixer_->grow(next + 8)) return -1;
    return channels_[source] = next;
}

void SdlAudioOutput::play(int source, const AudioClip& clip, bool loop, double volume) {
    int c = channel(source);
    if (c >= 0) mixer_->play(c, clip.file, loop, volume);
}

void SdlAudioOutput::stop(int source) {
    auto it = channels_.find(source);
    if (it != channels_.end()) mixer_->stop(it->second);
}

void SdlAudioOutput::setVolume(int source, double volume) {
    auto it = channels_.find(source);
    if (it != channels_.end()) mixer_->setVolume(it->second, volume);
}

bool SdlAudioOutput::isPlaying(int source) const {
    auto it = channels_.find(source);
    return it != channels_.end() && mixer_->playing(it->second);
}

}  // namespace engine::sdl
