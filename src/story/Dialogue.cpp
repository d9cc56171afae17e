/*
 * Turns script calls into queued steps and connects the waits among them to taps, bus traffic and
 * polled battle state. Each operation returns at once; its effect comes when the queue reaches the
 * step. A message or event wait is armed by one step and held by the next, until a listener stores
 * true in the shared flag. The mutex m_ guards the armed condition, because listeners may run on
 * other threads, and scriptLock_ guards the prepared script. Interrupt and OnDestroy empty the
 * queue.
 */
#include "story/Dialogue.h"

#include "core/Log.h"
#include "core/Loom.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/EngineLog.h"
#include "engine/Ui.h"
#include "story/StoryServices.h"
#include "ui/ResourceLoader.h"
#include "ui/UIManager.h"
#include "ui/widgets/AutoFitText.h"

void Dialogue::OnInit(engine::Node*) {
    m_tfDialogue = FindChild("m_tfDialogue");
    m_animator = m_tfDialogue ? m_tfDialogue->getComponent<engine::Animator>() : nullptr;
    m_rectLighter = FindChild("recter/m_rectLighter");
    m_btnBlocker = FindChildComponent<engine::Button>("recter/m_btnBlocker");
    m_btnTalk = FindChildComponent<engine::Button>("m_tfDialogue/mask/m_btnTalk");
    m_fittextDialogue = FindChildComponent<AutoFitText>("m_tfDialogue/mask/m_btnTalk/m_fittextDialogue");
    m_imgCharacter = FindChildComponent<engine::Image>("m_tfDialogue/character/m_imgCharacter");
    if (m_btnBlocker) m_btnBlocker->onClick.add([this] { Continue(); });
    if (m_btnTalk) m_btnTalk->onClick.add([this] { Continue(); });
    // OnInit can run again for a new instance while this object lives on, and a second
    // registration would deliver each message twice.
    if (!listening_) {
        listening_ = true;
        auto& bus = EventCenter::Instance();
        bus.AddEventListener<Message>(EventCenter::GAME_EVENT::RecieveMessage,
                                      Delegate<Message>(this, &Dialogue::recieveMessage));
        bus.AddSpectator(EventCenter::Spectator(this, &Dialogue::listenEvent));
        // The game's end releases a wait that can no longer come (a battle won or lost early).
        queue().setRelease([] { return storyServices().result() != 0; });
    }
    // Both calls only enqueue. When OnInit runs inside RunScript's ShowWindow, these steps go in
    // ahead of the script's own.
    HideDialogue();
    HideBlocker();
}

Dialogue::Work Dialogue::onControls(Work touch) {
    // The window is never freed, but its instance (and so every control bound to it) may be
    // destroyed while steps wait: a step then touches nothing.
    return [this, touch = std::move(touch)] {
        if (instance()) touch();
    };
}

void Dialogue::OnDestroy() {
    // The steps queued for this instance can show nothing more.
    queue().clearQueue();
    queue().cooldown = 0;
}

void Dialogue::setLine(const std::string& text) {
    if (m_fittextDialogue) m_fittextDialogue->setText(text);
}

std::string Dialogue::line() const {
    // OnDestroy does not clear the control pointers, so instance() is tested before the text is
    // touched.
    return instance() && m_fittextDialogue ? m_fittextDialogue->text() : std::string{};
}

// ---- script operations

void Dialogue::talk(const std::string& message) {
    queue().addAction(onControls([this, message] {
                          // Cleared when the step runs, not when talk is called, so a tap made
                          // during earlier steps does not skip this line.
                          GoOn->store(false);
                          setLine(message);
                      }),
                      0);
    queue().addWaiting(GoOn, kTapCheck);
}

void Dialogue::ShowDialogue(const std::string& character) {
    queue().addAction(onControls([this, character] {
                          // Empties the bubble before it appears, so the previous speaker's line
                          // is not seen.
                          setLine("");
                          if (m_imgCharacter)
                              m_imgCharacter->setSprite(ResourceLoader::LoadImage("Characters", character));
                          if (m_animator) m_animator->setBool("hide", false);
                      }),
                      kSpeakerCost);
}

void Dialogue::HideDialogue() {
    queue().addAction(onControls([this] {
                          if (m_animator) m_animator->setBool("hide", true);
                          setLine("");
                      }),
                      kSpeakerCost);
}

void Dialogue::moveDialogue(int x, int y) {
    queue().addAction(onControls([this, x, y] {
                          if (m_tfDialogue) m_tfDialogue->setLocalPosition({double(x), double(y), 0});
                      }),
                      kMoveCost);
}

void Dialogue::ShowBlocker() {
    // The flag changes at the call, the button only when its step runs. SortOrder reads the flag:
    // 39 while it is set, 15 otherwise.
    isBlocking = true;
    queue().addAction(onControls([this] {
                          if (m_btnBlocker) m_btnBlocker->node()->setActive(true);
                      }),
                      1);
}

void Dialogue::HideBlocker() {
    isBlocking = false;
    queue().addAction(onControls([this] {
                          if (m_rectLighter) m_rectLighter->setSize({0, m_rectLighter->size().y});
                          if (m_btnBlocker) m_btnBlocker->node()->setActive(false);
                      }),
                      0);
}

void Dialogue::lighting(int x, int y, int width, int height) {
    queue().addAction(onControls([this, x, y, width, height] {
                          if (!m_rectLighter) return;
                          m_rectLighter->setLocalPosition({double(x), double(y), 0});
                          m_rectLighter->setSize({double(width), double(height)});
                      }),
                      kLightCost);
}

void Dialogue::waitMessage(const std::string& pattern) {
    Message parsed;
    try {
        // Parsed before anything is queued, so a throw cannot leave behind a wait that nothing
        // would satisfy.
        parsed = Message(pattern);
    } catch (const std::exception& e) {
        Log::Error("Dialogue: the awaited message \"" + pattern + "\" does not parse: " + e.what());
        return;
    }
    Flag flag = DialogueQueue::newFlag();
    // Arming is itself a step, so a matching message heard while earlier steps still run does not
    // count. The flag belongs to this wait alone, which keeps an earlier wait from releasing it.
    queue().addAction([this, parsed, flag] { arm(Await::Message, flag, parsed); }, 0);
    queue().addWaiting(flag, kMessageCheck);
}

void Dialogue::waitSystemEvent(int id) {
    // The empty argument is compared too: an event with the same id but a different argument does
    // not end this wait.
    waitEvent(id, EventArg());
}

void Dialogue::waitEvent(int id, EventArg argument) {
    Flag flag = DialogueQueue::newFlag();
    queue().addAction([this, flag, id, argument] { arm(Await::Event, flag, {}, id, argument); }, 0);
    queue().addWaiting(flag, kEventCheck);
}

void Dialogue::waitQueueClear() {
    Flag flag = DialogueQueue::newFlag();
    // Arming None drops the earlier condition. The next task then sets the flag itself from
    // queueClear(), without a listener.
    queue().addAction([this, flag] { arm(Await::None, flag); }, 0);
    queue().add({[flag] { flag->store(storyServices().queueClear()); }, kPollCheck, flag});
}

void Dialogue::waitRoundEnd() {
    // The order matters: the display queue may already be clear in the middle of a round, so
    // polling it first could pass before the round has ended.
    waitMessage("Controller|type:roundEnd");
    waitQueueClear();
}

void Dialogue::waitGameEnd(Work win, Work lose) {
    Flag flag = DialogueQueue::newFlag();
    queue().add({[this, flag] { arm(Await::None, flag); }, 0, nullptr, true});
    queue().add({[flag] { flag->store(storyServices().result() != 0); }, kPollCheck, flag, true});
    queue().add({[win, lose] {
                     // The result is read when this task runs, as it is unknown while the script
                     // is enqueuing. Steps that the chosen lines enqueue are added only then.
                     const Work& lines = storyServices().result() == 1 ? win : lose;
                     if (lines) lines();
                 },
                 0, nullptr, true});
}

void Dialogue::ownActionOnMainThread(Work action) {
    // Not wrapped in onControls, so nothing checks instance() on the action's behalf.
    queue().addAction(std::move(action), 1);
}

// ---- the awaited condition

void Dialogue::arm(Await kind, Flag flag, Message pattern, int id, EventArg argument) {
    // The whole condition changes under one lock, so a listener never sees a new kind with an old
    // pattern or flag. Replacing checkd also cuts the listeners off from the previous wait's flag.
    std::lock_guard<std::mutex> lk(m_);
    flag->store(false);
    checkd = std::move(flag);
    awaiting_ = kind;
    m_mes = std::move(pattern);
    waitEventType = kind == Await::Event ? id : 0;
    parameter = std::move(argument);
}

void Dialogue::disarm() {
    std::lock_guard<std::mutex> lk(m_);
    checkd->store(false);
    // A fresh flag, so that later stores through checkd cannot reach a task that still holds the
    // old one.
    checkd = DialogueQueue::newFlag();
    awaiting_ = Await::None;
    m_mes = Message();
    waitEventType = 0;
    parameter = EventArg();
}

void Dialogue::recieveMessage(const Message& mes) {
    std::lock_guard<std::mutex> lk(m_);
    if (awaiting_ != Await::Message || !mes.Contains(m_mes)) return;
    // The received message overwrites the pattern, so the kind must return to None under the same
    // lock; otherwise the next message would be compared with this one.
    m_mes = mes;
    awaiting_ = Await::None;
    checkd->store(true);
}

void Dialogue::listenEvent(int id, const EventArg& argument) {
    std::lock_guard<std::mutex> lk(m_);
    // Both the id and the argument must match. Clearing the kind afterwards makes only the first
    // match count.
    if (awaiting_ != Await::Event || id != waitEventType || !(argument == parameter)) return;
    awaiting_ = Await::None;
    waitEventType = 0;
    checkd->store(true);
}

Dialogue::Awaited Dialogue::awaited() const {
    std::lock_guard<std::mutex> lk(m_);
    Awaited a;
    if (awaiting_ == Await::Message) {
        a.kind = Awaited::Message;
        a.pattern = m_mes.ToString();
    } else if (awaiting_ == Await::Event) {
        a.kind = Awaited::Event;
        a.event = waitEventType;
        // Stays empty when the argument is not a text.
        if (const auto* text = parameter.get<std::string>()) a.window = *text;
    }
    return a;
}

Message Dialogue::receivedMessage() const {
    std::lock_guard<std::mutex> lk(m_);
    // Holds the received message only until the next arm or disarm replaces it; while a message
    // wait is pending, this is its pattern.
    return m_mes;
}

// ---- scripts

void Dialogue::PrepareScript(Script script) {
    std::lock_guard<std::mutex> lk(scriptLock_);
    m_script = std::move(script);
}

bool Dialogue::hasPreparedScript() const {
    std::lock_guard<std::mutex> lk(scriptLock_);
    return static_cast<bool>(m_script);
}

bool Dialogue::RunScript() {
    // Returning here leaves the prepared script in place for a later call.
    if (playing()) return false;
    Script script;
    {
        std::lock_guard<std::mutex> lk(scriptLock_);
        script = std::move(m_script);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly;
        // hasPreparedScript relies on that. The script runs after the lock is released, so it may
        // call PrepareScript without deadlocking.
        m_script = nullptr;
    }
    if (!script) return false;
    UIManager::Instance().ShowWindow<Dialogue>();
    script(*this);
    return true;
}

void Dialogue::QuickTip(const std::string& message) {
    Dialogue* d = UIManager::Instance().GetWindow<Dialogue>();
    if (!d || d->playing()) return;
    d->PrepareScript([message](Dialogue& o) {
        o.moveDialogue(0, -100);
        o.ShowBlocker();
        o.ShowDialogue("The_Yue");
        o.talk(message);
        o.HideDialogue();
        o.HideBlocker();
    });
    d->RunScript();
}

void Dialogue::Interrupt() {
    if (!Loom::isMainThread()) {
        Loom::QueueOnMainThread([this] { Interrupt(); });
        return;
    }
    engine::EngineLog::info("Dialogue interrupt");
    GoOn->store(false);
    disarm();
    // Must come before the two hides, which enqueue steps of their own that clearing would drop.
    // Until those steps have run, playing() stays true, so a QuickTip made right after an
    // interrupt is dropped.
    queue().clearQueue();
    HideDialogue();
    HideBlocker();
    UIManager::Instance().HideWindow<Dialogue>();
}
