/*
 * Plays sound effects through a rotating set of sources and background music through one source of
 * its own, with fades between tracks. Music follows the interface: a window-shown event, together
 * with the last level started, selects a track. Requests by name are passed to the main thread if
 * needed, and loaded clips are kept for reuse. Volumes come from settingsSource whenever the
 * settings event fires.
 */
#include "ui/AudioController.h"

#include "core/EventCenter.h"
#include "core/Loom.h"
#include "core/MonoUpdateManager.h"
#include "engine/Engine.h"

AudioController::AudioController() {
    // Without a running engine no sources are made, yet the listeners are still registered; the
    // playing methods check for a source and do nothing.
    if (engine::Engine* e = engine::Engine::current()) {
        engine::Node* n = e->createObject("AudioController");
        // The object must survive scene changes, or the music would stop with the scene and the
        // references would go empty.
        e->dontDestroyOnLoad(n);
        obj = engine::NodeRef(n);
        music_ = engine::ComponentRef<engine::AudioSource>(n->addComponent<engine::AudioSource>());
        for (int i = 0; i < kSoundSources; ++i)
            SoundSourceControl.emplace_back(n->addComponent<engine::AudioSource>());
    }
    auto& bus = EventCenter::Instance();
    bus.AddEventListener(EventCenter::UI_EVENT::SettingsChange,
                         EventCenter::Listener(this, &AudioController::OnSettingsUpdate));
    bus.AddEventListener<std::string>(EventCenter::UI_EVENT::OnWindowShow,
                                      {this, &AudioController::onWindowShow});
    bus.AddEventListener<std::string>(EventCenter::USERINFO_EVENT::StartLevel,
                                      {this, &AudioController::onLevelChange});
}

AudioController::~AudioController() {
    unlisten();
}

// Mirrors the registrations in the constructor. The listeners hold a plain this pointer, so a
// listener added there must also be removed here, or an event would reach a destroyed object.
void AudioController::unlisten() {
    auto& bus = EventCenter::Instance();
    bus.RemoveEventListener(EventCenter::UI_EVENT::SettingsChange,
                            EventCenter::Listener(this, &AudioController::OnSettingsUpdate));
    bus.RemoveEventListener<std::string>(EventCenter::UI_EVENT::OnWindowShow,
                                         {this, &AudioController::onWindowShow});
    bus.RemoveEventListener<std::string>(EventCenter::USERINFO_EVENT::StartLevel,
                                         {this, &AudioController::onLevelChange});
}

void AudioController::ResetForTests() {
    if (Exists()) Instance().unlisten();
    Reset();
}

std::vector<engine::AudioSource*> AudioController::soundSources() const {
    std::vector<engine::AudioSource*> out;
    for (auto& s : SoundSourceControl) out.push_back(s.get());
    return out;
}

// Looks in the kept list first, newest entry first, and loads from folder + key on a miss. A
// failed load isn't stored, so the next request for that key tries again.
AudioController::Clip AudioController::find(std::vector<std::pair<std::string, Clip>>& list,
                                            const std::string& folder, const std::string& key) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->first == key) return it->second;
    Clip c = engine::resources().loadAudio(folder + key);
    if (c) list.emplace_back(key, c);
    return c;
}

void AudioController::PlaySound(const std::string& sound) {
    // The name is captured by value because the work may run after the caller has returned.
    Loom::QueueOnMainThreadIfAsync([this, sound] {
        Clip c = find(soundlist, "Sound/", sound);
        if (!c || SoundSourceControl.empty()) return;
        // Takes the source used longest ago and puts it back at the end. Once every source has
        // been used, the next sound takes over the first one, even if it is still playing.
        auto ref = SoundSourceControl.front();
        SoundSourceControl.pop_front();
        if (engine::AudioSource* s = ref.get()) {
            s->loop = false;
            s->setClip(c);
            s->setVolume(m_soundvolume);
            s->play();
        }
        // The reference goes back even when its source is gone, so the set keeps its size.
        SoundSourceControl.push_back(ref);
    });
}

void AudioController::RunBGM(const std::string& sound) {
    Loom::QueueOnMainThreadIfAsync([this, sound] {
        if (Clip c = find(musiclist, "Music/", sound)) RunBGM(c);
    });
}

void AudioController::RunBGM(Clip music) {
    engine::AudioSource* src = music_.get();
    if (!src || !music) return;
    // Compares paths, so showing another window with the same track doesn't restart it.
    if (src->clip() && src->clip()->path == music->path) return;
    auto ref = music_;
    MonoUpdateManager::Instance().RunForEveryTick(
        60,
        [this, ref](int k) {
            // The volume falls to zero over the first 30 of 60 ticks: at k = 15 it is half of
            // m_volume, at 30 it is 0. The remaining ticks are a silent gap before the new clip
            // starts.
            if (k > 30) return;
            // The source is looked up again on every tick, since it may be destroyed while the
            // fade runs.
            if (auto* s = ref.get()) s->setVolume(m_volume * (30 - k) / 30.0);
        },
        [this, ref, music] {
            auto* s = ref.get();
            if (!s) return;
            s->setClip(music);
            s->loop = true;
            s->play();
            s->setVolume(m_volume);
        });
}

void AudioController::StopBGM() {
    engine::AudioSource* src = music_.get();
    if (!src || !src->clip()) return;
    auto ref = music_;
    MonoUpdateManager::Instance().RunForEveryTick(
        40,
        [this, ref](int k) {
            // A straight fade over 40 ticks: at k = 10 the volume is 30/40, three quarters of
            // m_volume.
            if (auto* s = ref.get()) s->setVolume(m_volume * (40 - k) / 40.0);
        },
        [ref] {
            if (auto* s = ref.get()) s->stop();
        });
}

// An empty result means the window has no music of its own, and the current track goes on. For the
// story window the level decides: "Level1_2" gives "QingYaoCheng", while any other level, or none
// yet, gives "WuHouLvXing".
std::optional<std::string> AudioController::BGMSelect(const std::string& window, const std::string& level) {
    if (window == "MainMenu") return "LinYinMoFa";
    if (window == "StoryDialogue")
        return (level == "Level1_1" || level == "Level1_2") ? "QingYaoCheng" : "WuHouLvXing";
    if (window == "UIInGame") return "LiGang";
    return std::nullopt;
}

void AudioController::onWindowShow(std::string window) {
    if (auto key = BGMSelect(window, currentLevel)) RunBGM(*key);
}

// The music volume takes effect at once, while the sound volume is stored and applied when the
// next sound starts. Without a settings source both keep their values.
void AudioController::OnSettingsUpdate() {
    if (!settingsSource) return;
    auto [music, sound] = settingsSource();
    m_volume = music;
    if (auto* s = music_.get()) s->setVolume(m_volume);
    m_soundvolume = sound;
}

// Only remembers the name; the music changes at the next window event. The level must therefore be
// announced before the story window is shown, or the previous level's name picks the track.
void AudioController::onLevelChange(std::string level) {
    currentLevel = std::move(level);
}
