/*
 * Sends the play, stop and volume calls of audio sources to the engine's output, under an id that
 * each source gets when constructed. A source keeps its clip, loop flag and volume itself and
 * hands them over on play. Whether it is playing is asked of the output, not stored. The null
 * output answers from a list of ids and logs each command as text.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <atomic>
#include <sstream>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Fields.h"
#include "engine/Resources.h"

namespace engine {

namespace {
// Ids count up from 1 and are not reused when a source goes away.
std::atomic<int> g_nextSource{1};
// The stream prints 0.5 where std::to_string would give 0.500000, which keeps the recorded lines
// short.
std::string num(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}
}  // namespace

void NullAudioOutput::play(int source, const AudioClip& clip, bool loop, double volume) {
    calls.push_back("play " + std::to_string(source) + " " + clip.path + " loop=" + (loop ? "1" : "0") +
                    " volume=" + num(volume));
    // Playing again while already playing must not add the id twice.
    if (std::find(playing_.begin(), playing_.end(), source) == playing_.end()) playing_.push_back(source);
}

void NullAudioOutput::stop(int source) {
    calls.push_back("stop " + std::to_string(source));
    playing_.erase(std::remove(playing_.begin(), playing_.end(), source), playing_.end());
}

void NullAudioOutput::setVolume(int source, double volume) {
    calls.push_back("volume " + std::to_string(source) + " " + num(volume));
}

bool NullAudioOutput::isPlaying(int source) const {
    return std::find(playing_.begin(), playing_.end(), source) != playing_.end();
}

AudioSource::AudioSource() : id_(g_nextSource++) {}

void AudioSource::fields(FieldVisitor& v) {
    v.field("loop", loop);
    v.field("playOnAwake", playOnAwake);
    v.field("volume", volume_);
    const std::string before = clipPath_;
    v.field("clip", clipPath_);
    // The clip is loaded only when the visitor changed the path.
    if (clipPath_ != before) {
        clip_ = clipPath_.empty() ? nullptr : resources().loadAudio(clipPath_);
        if (!clip_ && !clipPath_.empty()) EngineLog::warning("Audio clip " + clipPath_ + " not found");
    }
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> c) {
    clip_ = std::move(c);
    clipPath_ = clip_ ? clip_->path : std::string{};
}

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::onDestroy() {
    // Without this a looping sound could outlive its source.
    if (auto* out = output(); out && out->isPlaying(id_)) out->stop(id_);
}

AudioOutput* AudioSource::output() const {
    // A source outside any engine's tree falls back to the current engine, and the result is null
    // if there is none.
    Engine* e = node() && node()->engine() ? node()->engine() : Engine::current();
    return e ? &e->audio() : nullptr;
}

void AudioSource::setVolume(double v) {
    volume_ = std::clamp(v, 0.0, 1.0);
    if (auto* out = output(); out && out->isPlaying(id_)) out->setVolume(id_, volume_);
}

void AudioSource::play() {
    auto* out = output();
    // Without an output or a clip this does nothing.
    if (!out || !clip_) return;
    out->play(id_, *clip_, loop, volume_);
}

void AudioSource::stop() {
    if (auto* out = output()) out->stop(id_);
}

bool AudioSource::isPlaying() const {
    auto* out = output();
    return out && out->isPlaying(id_);
}

}  // namespace engine
