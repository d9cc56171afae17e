#pragma once
// The story window: a picture-novel scene with a character on each side, name plates, one line at a
// time advanced by a tap, and a skip button. A scene is a script run on a worker thread of its own;
// each line blocks that thread until the player taps, and every screen change is handed to the main
// thread. The script's `fight` starts the level's battle and blocks until the player has left the
// battle's result window.
//
//   story.PrepareScript([](StoryDialogue& s) {
//       s.CharacterIntoScene("The_Light", true);
//       s.talk(true, "……");
//       if (s.fight({"The_Yue"}, enemy, overlayScript, pack)) s.talk("月", "……");
//       s.ownAction([] { UIManager::Instance().ShowWindow<LevelChooseInC1>(); });
//   });
//   story.RunScript();
//
// Operations called from a script do nothing once the scene has quit (after a lost battle), except
// `fight`. The battle client, the server and the windows above the story are reached through
// storyServices().

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "story/Dialogue.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace server {
class AIEnemy;
class GamePacks;
}  // namespace server

class StoryDialogue : public UIWindow {
    UI_CLASS(StoryDialogue, UIWindow)
  public:
    using Script = std::function<void(StoryDialogue&)>;
    using Work = std::function<void()>;

    // Pauses of the script thread, in milliseconds.
    static constexpr int kStartMs = 200, kTapPollMs = 100, kAfterLineMs = 50, kEnterMs = 50, kLeaveMs = 500,
                         kFightPollMs = 500, kQuitMs = 500, kSceneShownPollMs = 300,
                         kAfterSceneShownMs = 1000;

    int SortOrder() const override { return 11; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override {}
    void OnShow() override;
    void OnHide() override;
    // Escape is swallowed while the story shows.

    // Main thread (any thread for PrepareScript).
    void PrepareScript(Script script);
    bool RunScript();
    bool hasPendingScript() const;

    // Script operations (the script thread).
    void talk(bool isP1, const std::string& message);
    void talk(const std::string& talker, const std::string& message);
    void talk(const char* talker, const std::string& message) { talk(std::string(talker), message); }
    void talk(const std::string& message);  // shown even when no script plays
    void CharacterIntoScene(const std::string& character, bool isP1);
    void CharacterLeaveScene(bool isP1);
    void changeBackGroundDirectly(const std::string& name);
    void changeBackGround(const std::string& name);
    void ownAction(Work action);
    // The battle with the deck the caller gave the battle client (the deck chooser), or with a fixed
    // deck of card class names; true when the player won. Blocks until the result window was left.
    bool fight(std::shared_ptr<server::AIEnemy> ai, Dialogue::Script talk,
               std::shared_ptr<server::GamePacks> pack);
    bool fight(const std::vector<std::string>& deck, std::shared_ptr<server::AIEnemy> ai,
               Dialogue::Script talk, std::shared_ptr<server::GamePacks> pack);
    // Ends the scene: the main menu comes back behind the curtain.
    void Quit();

    // Main thread: the story window comes back behind the curtain (while the scene plays).
    void GetIntoScene();
    // Script thread: the same, waiting until the window has shown and a second more has passed.
    void BlockedGetIntoScene();
    void Continue() { GoOn = true; }
    // The skip button.
    void Skip();
    // The battle's fight-finish hook (main thread, once, when the player leaves the result window).
    void fightFinished();

    // Script threads still running (each ends a little after its scene).
    static int scriptThreads();

    std::atomic<bool> playing{false};
    std::atomic<bool> skipping{false};
    std::atomic<bool> GoOn{false};
    std::atomic<bool> goFight{false};

    engine::Button* m_btnBlocker = nullptr;
    engine::Image* m_imgCharacter1 = nullptr;
    engine::Image* m_imgCharacter2 = nullptr;
    engine::Text* m_textName1 = nullptr;
    engine::Text* m_textName2 = nullptr;
    engine::Button* m_btnDialogue = nullptr;
    engine::Text* m_textDialogue = nullptr;
    engine::Button* m_btnSkip = nullptr;

  private:
    struct Slot {
        Script fn;
        uint64_t id = 0;
    };
    // Whether the calling script is the one playing (a script that lost its battle has quit, and its
    // thread may still be finishing while the next scene plays).
    bool live() const;
    void line(const std::string& text);
    void show(Work onMain);
    void sleep(int ms) const;
    bool fightWith(const std::vector<std::string>* deck, std::shared_ptr<server::AIEnemy> ai,
                   Dialogue::Script talk, std::shared_ptr<server::GamePacks> pack);
    void onConnectionLost(const std::string& reason);
    void clearScene();
    void clearNames();
    void showWhilePlaying();
    static void curtain(Work action);

    mutable std::mutex scriptLock_;
    Slot m_script, m_script_pre;
    uint64_t prepared_ = 0;
    std::atomic<uint64_t> run_{0};  // the script that plays now
    mutable std::mutex namesLock_;
    std::string names_[2];  // the name plates as the script thread reads them: right, left
    std::atomic<bool> lostEarly_{false};
    std::atomic<int> shows_{0};
    bool listening_ = false;
};
