#pragma once
// The overlay that plays short scripted sequences over any screen: a speaker with a speech bubble, a
// dark blocker with one see-through highlighted rectangle, and waits for a tap, a received battle
// message, a bus event, the battle display to drain and the game's end. A script only enqueues
// steps (DialogueQueue); they run on the fixed step, on the main thread.
//
//   dialogue.moveDialogue(0, -100);
//   dialogue.ShowBlocker();
//   dialogue.ShowDialogue("The_Yue");
//   dialogue.talk("这是【战斗区】。");
//   dialogue.waitMessage("Attach|x:1,y:1");
//   dialogue.waitGameEnd(winLines, {});
//
// One awaited condition at a time: each wait arms its own flag when its step runs, and a message or
// event heard for an earlier wait (or after an interrupt) sets nothing.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "core/Delegate.h"
#include "core/EventArg.h"
#include "core/EventCenter.h"
#include "net/Message.h"
#include "story/DialogueQueue.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine
class AutoFitText;

class Dialogue : public UIWindow {
    UI_CLASS(Dialogue, UIWindow)
  public:
    using Script = std::function<void(Dialogue&)>;
    using Flag = DialogueQueue::Flag;
    using Work = std::function<void()>;

    // Costs and check times, in fixed steps.
    static constexpr int kSpeakerCost = 40, kMoveCost = 10, kLightCost = 10;
    static constexpr int kTapCheck = 5, kMessageCheck = 10, kEventCheck = 5, kPollCheck = 10;

    int SortOrder() const override { return isBlocking.load() ? 39 : 15; }
    void OnInit(engine::Node* instance) override;
    void OnDestroy() override;
    void OnShow() override {}
    void OnHide() override {}
    // Escape is a tap, and only while steps run: an idle overlay leaves the key to the windows below.
    void OnEscape() override { Continue(); }
    bool canEscape() override { return playing(); }

    // Script operations (each only enqueues).
    void talk(const std::string& message);
    // The speaker picture "Characters/" + name (a card class's simple name, or a picture's name).
    void ShowDialogue(const std::string& character);
    void HideDialogue();
    void moveDialogue(int x, int y);
    void ShowBlocker();
    void HideBlocker();
    // The highlighted rectangle: top-left corner at local (x, y), y up; (0, 0, 0, 0) shows none.
    void lighting(int x, int y, int width, int height);
    // Until a received battle message contains the pattern ("Controller|type:roundEnd"). A pattern
    // that does not parse is logged and enqueues nothing.
    void waitMessage(const std::string& pattern);
    void waitSystemEvent(int id);
    template <class T>
    void waitSystemEvent(int id, const T& argument) {
        waitEvent(id, EventArg::of(EventCenter::ArgType<T>(argument)));
    }
    void waitQueueClear();
    void waitRoundEnd();
    // Until the battle has a result; then win (result 1) or lose (anything else); either may be none.
    void waitGameEnd(Work win, Work lose);
    void ownActionOnMainThread(Work action);

    // Any thread: the script for the next RunScript (none drops a prepared one).
    void PrepareScript(Script script);
    // Main thread: false when busy or nothing is prepared; else takes the prepared script, shows the
    // window and runs the script (which enqueues its steps).
    bool RunScript();
    bool hasPreparedScript() const;
    // Steps are queued.
    bool playing() const { return !DialogueQueue::Instance().isClear(); }
    // A one-line tip from the speaker; dropped while the overlay is busy. Main thread.
    static void QuickTip(const std::string& message);

    void Continue() { GoOn->store(true); }
    // Drops every step and awaited condition, then hides the speaker, the blocker and the window
    // (from another thread: on the main thread at the next frame).
    void Interrupt();

    // The bus listeners (any thread).
    void recieveMessage(const Message& mes);
    void listenEvent(int id, const EventArg& argument);

    // A line waits for the player's tap (the head of the queue is a line's wait).
    bool waitingForTap() const {
        const DialogueQueue::Task* h = DialogueQueue::Instance().head();
        return h && h->waituntil == GoOn && !GoOn->load();
    }
    // The condition a message or event wait has armed (kind None while none is, or once it is met).
    struct Awaited {
        enum Kind { None, Message, Event } kind = None;
        std::string pattern;  // a message wait's pattern, in message text form
        int event = 0;        // an event wait's id
        std::string window;   // its argument, when it is a text (a window's class name)
    };
    Awaited awaited() const;
    // What the last matched message wait received.
    Message receivedMessage() const;
    // The line in the bubble.
    std::string line() const;

    engine::Animator* m_animator = nullptr;
    Flag GoOn = DialogueQueue::newFlag();
    engine::Node* m_rectLighter = nullptr;
    engine::Button* m_btnBlocker = nullptr;
    engine::Node* m_tfDialogue = nullptr;
    engine::Button* m_btnTalk = nullptr;
    AutoFitText* m_fittextDialogue = nullptr;
    engine::Image* m_imgCharacter = nullptr;
    std::atomic<bool> isBlocking{true};

  private:
    enum class Await { None, Message, Event };
    void waitEvent(int id, EventArg argument);
    // Arms one condition (under the lock): the earlier one is forgotten.
    void arm(Await kind, Flag flag, Message pattern = {}, int id = 0, EventArg argument = {});
    void disarm();
    void setLine(const std::string& text);
    Work onControls(Work touch);
    DialogueQueue& queue() { return DialogueQueue::Instance(); }

    mutable std::mutex m_;  // the awaited condition below
    Await awaiting_ = Await::None;
    Flag checkd = DialogueQueue::newFlag();
    Message m_mes;
    int waitEventType = 0;
    EventArg parameter;

    mutable std::mutex scriptLock_;
    Script m_script;
    bool listening_ = false;
};
