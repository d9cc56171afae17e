#pragma once
// Music and sounds by key ("Music/" + key, "Sound/" + key), at the music and the sound volume. The
// music follows the window that shows (MainMenu, StoryDialogue, UIInGame) and fades on the fixed
// step: 30 steps down, 30 silent, then the new piece loops. Three sound sources are used in turn.
// The object "AudioController" that carries the sources survives scene changes.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/Audio.h"
#include "engine/Node.h"
#include "engine/Resources.h"

class AudioController : public Singleton<AudioController> {
  public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    static constexpr int kSoundSources = 3;

    AudioController();
    ~AudioController();

    // Any thread; the work runs on the main thread.
    void PlaySound(const std::string& sound);
    void RunBGM(const std::string& sound);
    // Main thread.
    void RunBGM(Clip music);
    void StopBGM();
    static std::optional<std::string> BGMSelect(const std::string& window, const std::string& currentLevel);

    // Listeners on the event bus.
    void onWindowShow(std::string window);
    void OnSettingsUpdate();
    void onLevelChange(std::string level);

    // Where OnSettingsUpdate reads the volumes (music, sound): the settings window sets it.
    std::function<std::pair<double, double>()> settingsSource;

    engine::AudioSource* musicSource() const { return music_.get(); }
    std::vector<engine::AudioSource*> soundSources() const;

    double m_volume = 1;
    double m_soundvolume = 1;
    std::string currentLevel = "Level1_1";
    std::vector<std::pair<std::string, Clip>> musiclist, soundlist;

    // Tests: drops the instance and its listeners; the next use makes a new one in the running engine.
    static void ResetForTests();

  private:
    Clip find(std::vector<std::pair<std::string, Clip>>& list, const std::string& folder,
              const std::string& key);
    void unlisten();

    engine::NodeRef obj;
    engine::ComponentRef<engine::AudioSource> music_;
    std::deque<engine::ComponentRef<engine::AudioSource>> SoundSourceControl;
};
