/*
 * Plays a scripted story scene on a thread of its own while the window stays on the main thread.
 * PrepareScript stores a script and RunScript starts it; the script's operations then queue their
 * screen work for the main thread and sleep in short polls until a tap, a battle's end or a
 * showing of the window. Quit clears playing, after which live() is false and the script's
 * remaining lines pass without waiting. A fight holds the script in fightWith until the finish
 * hook or an early connection loss clears goFight.
 */
#include "story/StoryDialogue.h"

#include <condition_variable>
#include <exception>
#include <stop_token>

#include "core/EventCenter.h"
#include "core/Log.h"
#include "core/Loom.h"
#include "core/ThreadOwner.h"
#include "data/GameDatabase.h"
#include "engine/Clock.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "story/StoryServices.h"
#include "ui/BackGround.h"
#include "ui/ResourceLoader.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"

namespace {
// Raised by RunScript before the thread is spawned and lowered as the thread's last act, so a
// scene still winding down after Quit is counted.
std::atomic<int> g_threads{0};
// The scene the calling script thread runs (0 on every other thread), and its stop (the application's
// exit ends a scene where it waits).
thread_local uint64_t t_run = 0;
thread_local std::stop_token t_stop;
}  // namespace

int StoryDialogue::scriptThreads() {
    return g_threads.load();
}

void StoryDialogue::OnInit(engine::Node*) {
    m_btnBlocker = FindChildComponent<engine::Button>("m_btnBlocker");
    m_imgCharacter1 = FindChildComponent<engine::Image>("m_imgCharacter1");
    m_imgCharacter2 = FindChildComponent<engine::Image>("m_imgCharacter2");
    m_textName1 = FindChildComponent<engine::Text>("name1/m_textName1");
    m_textName2 = FindChildComponent<engine::Text>("name2/m_textName2");
    m_btnDialogue = FindChildComponent<engine::Button>("m_btnDialogue");
    m_textDialogue = FindChildComponent<engine::Text>("m_btnDialogue/m_textDialogue");
    m_btnSkip = FindChildComponent<engine::Button>("m_btnSkip");
    if (m_btnBlocker) m_btnBlocker->onClick.add([this] { Continue(); });
    if (m_btnDialogue) m_btnDialogue->onClick.add([this] { Continue(); });
    if (m_btnSkip) m_btnSkip->onClick.add([this] { Skip(); });
    clearScene();
    // OnInit can run again for a new instance of the same window object; a second registration
    // would deliver each lost connection twice.
    if (!listening_) {
        listening_ = true;
        EventCenter::Instance().AddEventListener<std::string>(
            EventCenter::MULPLAY_EVENT::ConnectionLost,
            Delegate<std::string>(this, &StoryDialogue::onConnectionLost));
    }
}

void StoryDialogue::OnShow() {
    ++shows_;
    auto& s = storyServices();
    s.hide("Toolbar");
    s.hide("UserInfo");
    UIManager::Instance().ShowWindow<BackGround>();
}

void StoryDialogue::OnHide() {
    auto& ui = UIManager::Instance();
    if (BackGround* bg = ui.FindWindow<BackGround>(); bg && bg->IsShowing()) ui.HideWindow<BackGround>();
}

void StoryDialogue::clearScene() {
    // The controls only: the script thread keeps its own copy of the name plates (clearNames), which
    // this must not wipe when it runs after the scene's first characters came in.
    for (engine::Image* img : {m_imgCharacter1, m_imgCharacter2})
        if (img) img->node()->setLocalScale(0.0);
    for (engine::Text* t : {m_textName1, m_textName2, m_textDialogue})
        if (t) t->setText("");
}

void StoryDialogue::clearNames() {
    std::lock_guard<std::mutex> lk(namesLock_);
    // Slot 1 belongs to the P1 side and slot 0 to the other, as in talk and the two character
    // operations.
    names_[0].clear();
    names_[1].clear();
}

// ---- starting a scene

void StoryDialogue::PrepareScript(Script script) {
    std::lock_guard<std::mutex> lk(scriptLock_);
    // The id tells scripts apart. If script 6 is prepared while 5 plays, only m_script_pre
    // changes; when 5 ends it empties m_script, and the next RunScript takes 6 from m_script_pre.
    // When nothing plays, both slots hold the same id and RunScript empties the second one.
    m_script_pre = {std::move(script), ++prepared_};
    if (!playing.load()) m_script = m_script_pre;
}

bool StoryDialogue::hasPendingScript() const {
    std::lock_guard<std::mutex> lk(scriptLock_);
    return static_cast<bool>(m_script.fn) || static_cast<bool>(m_script_pre.fn);
}

bool StoryDialogue::RunScript() {
    Slot run;
    {
        std::lock_guard<std::mutex> lk(scriptLock_);
        if (!m_script.fn) m_script = m_script_pre;
        if (playing.load() || !m_script.fn) return false;
        if (m_script_pre.id == m_script.id) m_script_pre = {};  // taken: it runs once
        run = m_script;
        // Set under scriptLock_, so a second RunScript returns false and PrepareScript leaves the
        // playing script's slot alone.
        playing = true;
        run_ = run.id;
    }
    // A skip or tap left over from the previous scene must not rush the first line of this one.
    skipping = false;
    GoOn = false;
    ++g_threads;
    auto clock = engine::clockPtr();
    ThreadOwner::process().spawn("story script", [this, run, clock](std::stop_token stop) {
        t_run = run.id;
        t_stop = stop;
        clearNames();
        show([this] {
            clearScene();
            curtain([this] { showWhilePlaying(); });
        });
        clock->sleepOrStop(std::chrono::milliseconds(kStartMs), stop);
        try {
            run.fn(*this);
        } catch (const std::exception& e) {
            Log::Error(std::string("StoryDialogue: the scene failed: ") + e.what());
        } catch (...) {
            Log::Error("StoryDialogue: the scene failed");
        }
        {
            std::lock_guard<std::mutex> lk(scriptLock_);
            // After a Quit from elsewhere, a new script may have been prepared while this thread
            // was still winding down; the id test keeps that one.
            if (m_script.id == run.id) m_script = {};
        }
        // Reached after a normal end and after a caught failure alike, so a broken scene still
        // returns to the main menu.
        Quit();
        --g_threads;
    });
    return true;
}

// False once the scene has quit, a newer scene has taken over or the application is stopping. It
// compares the calling thread's own t_run, so it answers for a script thread; main-thread code
// tests playing instead.
bool StoryDialogue::live() const {
    return playing.load() && t_run == run_.load() && !t_stop.stop_requested();
}

void StoryDialogue::sleep(int ms) const {
    engine::clock().sleepOrStop(std::chrono::milliseconds(ms), t_stop);
}

void StoryDialogue::show(Work onMain) {
    // The window is never freed, but its instance (and every control bound to it) may be destroyed
    // before the work runs: it then touches nothing.
    Loom::QueueOnMainThread([this, onMain = std::move(onMain)] {
        if (instance()) onMain();
    });
}

void StoryDialogue::curtain(Work action) {
    // Behind a running transition rather than dropped: the story's screen changes must all happen.
    Loom::QueueOnMainThreadIfAsync([action] {
        if (auto* door = UIManager::Instance().GetWindow<TransitionDoor>()) door->QueueTransition(action);
    });
}

// ---- script operations

void StoryDialogue::line(const std::string& text) {
    show([this, text] {
        if (m_textDialogue) m_textDialogue->setText(text);
    });
    // Forgets taps made before this line, which would otherwise end it at the first poll.
    GoOn = false;
    if (!live()) return;
    // A tap is noticed at the next poll, at most about kTapPollMs late. While skipping, the loop
    // is not entered and the line costs only the pause below.
    while (live() && !skipping.load()) {
        sleep(kTapPollMs);
        if (GoOn.load()) break;
    }
    sleep(kAfterLineMs);
}

void StoryDialogue::talk(bool isP1, const std::string& message) {
    if (!live()) return;
    std::string name;
    {
        std::lock_guard<std::mutex> lk(namesLock_);
        // Copied out so that the lock is not held through line(), which waits for the player.
        name = names_[isP1 ? 1 : 0];
    }
    line("[" + name + "] " + message);
}

void StoryDialogue::talk(const std::string& talker, const std::string& message) {
    if (!live()) return;
    line("[" + talker + "] " + message);
}

void StoryDialogue::talk(const std::string& message) {
    line(message);
}

void StoryDialogue::CharacterIntoScene(const std::string& character, bool isP1) {
    if (!live()) return;
    sleep(kEnterMs);
    std::string display;
    if (auto record = GameDatabase::LoadMinor(character))
        display = record->Display();
    else
        Log::Assertion("StoryDialogue: no card record for " + character);
    {
        // Stored before the screen work is queued, so the next talk has the name even if the main
        // thread has not drawn the plate yet. Without a card record the name is empty.
        std::lock_guard<std::mutex> lk(namesLock_);
        names_[isP1 ? 1 : 0] = display;
    }
    show([this, character, display, isP1] {
        engine::Image* img = isP1 ? m_imgCharacter1 : m_imgCharacter2;
        engine::Text* name = isP1 ? m_textName1 : m_textName2;
        if (img) {
            img->setSprite(ResourceLoader::LoadImage("Characters", character));
            img->node()->setLocalScale(1.0);
        }
        if (name) name->setText(display);
    });
    sleep(kEnterMs);
}

void StoryDialogue::CharacterLeaveScene(bool isP1) {
    if (!live()) return;
    {
        std::lock_guard<std::mutex> lk(namesLock_);
        // A later talk for this side shows empty brackets until another character comes in.
        names_[isP1 ? 1 : 0].clear();
    }
    show([this, isP1] {
        engine::Image* img = isP1 ? m_imgCharacter1 : m_imgCharacter2;
        engine::Text* name = isP1 ? m_textName1 : m_textName2;
        if (img) img->node()->setLocalScale(0.0);
        if (name) name->setText("");
    });
    sleep(kLeaveMs);
}

void StoryDialogue::changeBackGroundDirectly(const std::string&) {
    // The background keeps its template's picture: only one main-thread step is waited for.
    if (live()) Loom::BlockedQueueOnMainThread([] {});
}

void StoryDialogue::changeBackGround(const std::string&) {
    if (live()) show([] { UIManager::Instance().ShowWindow<BackGround>(); });
}

void StoryDialogue::ownAction(Work action) {
    // The script goes on only after the main thread has run the action, so the next operation can
    // rely on its effect.
    if (live() && action) Loom::BlockedQueueOnMainThread(std::move(action));
}

// ---- the battle

bool StoryDialogue::fight(std::shared_ptr<server::AIEnemy> ai, Dialogue::Script talk,
                          std::shared_ptr<server::GamePacks> pack) {
    // A null deck means that no fixed deck is handed over.
    return fightWith(nullptr, std::move(ai), std::move(talk), std::move(pack));
}

bool StoryDialogue::fight(const std::vector<std::string>& deck, std::shared_ptr<server::AIEnemy> ai,
                          Dialogue::Script talk, std::shared_ptr<server::GamePacks> pack) {
    return fightWith(&deck, std::move(ai), std::move(talk), std::move(pack));
}

bool StoryDialogue::fightWith(const std::vector<std::string>* deck, std::shared_ptr<server::AIEnemy> ai,
                              Dialogue::Script talk, std::shared_ptr<server::GamePacks> pack) {
    auto& s = storyServices();
    // Set before anything can end the battle: a refused connection may answer at once.
    goFight = true;
    // A loss noted during an earlier fight must not end this one.
    lostEarly_ = false;
    if (s.setFightFinishHook) s.setFightFinishHook([this] { fightFinished(); });
    // An old win would make this fight return true, and any old result would hide an early loss
    // from onConnectionLost, which tests for 0.
    if (s.clearBattleResult) s.clearBattleResult();
    if (deck && s.setFixedDeck) s.setFixedDeck(*deck);
    if (s.loadBattle) s.loadBattle(ai, pack);
    if (talk) {
        if (auto* overlay = UIManager::Instance().FindWindow<Dialogue>())
            overlay->PrepareScript(std::move(talk));
        else
            Log::Assertion("StoryDialogue: no overlay for the battle's script");
    }
    // Last of the set-up: the hook, the cleared result, the decks and the overlay's script must be
    // in place before an answer can come.
    if (s.connectBattle) s.connectBattle();
    while (goFight.load() && !t_stop.stop_requested()) {
        sleep(kFightPollMs);
        if (lostEarly_.exchange(false)) {
            // No battle came (refused, or lost before the ready notice): no hook will run.
            if (s.setFightFinishHook) s.setFightFinishHook(nullptr);
            show([] {
                if (auto* overlay = UIManager::Instance().FindWindow<Dialogue>())
                    overlay->PrepareScript(nullptr);
            });
            Quit();
            goFight = false;
        }
    }
    // A defeat, a missing result and an application stop without a win all give false.
    return s.result() == 1;
}

void StoryDialogue::onConnectionLost(const std::string&) {
    const auto& s = storyServices();
    // Only flags the loss; the waiting script thread does the cleaning up. A loss with the battle
    // under way or a result already there is not an early one and is left alone here.
    if (goFight.load() && !s.underWay() && s.result() == 0) lostEarly_ = true;
}

void StoryDialogue::fightFinished() {
    // A skip pressed before the battle does not carry over to the lines after it.
    skipping = false;
    auto& s = storyServices();
    const int result = s.result();
    if (result == 1) {
        goFight = false;
        GetIntoScene();
        return;
    }
    if (auto* overlay = UIManager::Instance().FindWindow<Dialogue>()) {
        // A battle without a result leaves no wait that could still end, and no script to run.
        if (result == 0 && overlay->playing()) overlay->Interrupt();
        overlay->PrepareScript(nullptr);
    }
    // Quit comes before goFight is cleared: the script thread wakes from fightWith to find live()
    // false, so it cannot show further lines as if the scene went on.
    Quit();
    goFight = false;
}

void StoryDialogue::Quit() {
    if (t_run != 0 && t_run != run_.load()) return;  // a finished scene's thread quits nothing of the next
    // The exchange lets one caller through, so the finish hook and the ending script thread do not
    // both queue the return to the menu.
    if (!playing.exchange(false)) return;
    curtain([] {
        storyServices().show("MainMenu");
        auto& ui = UIManager::Instance();
        if (auto* story = ui.FindWindow<StoryDialogue>(); story && story->IsShowing())
            ui.HideWindow<StoryDialogue>();
    });
    // The main thread must not sleep here, as it has to run the queued curtain.
    if (!Loom::isMainThread()) sleep(kQuitMs);
}

void StoryDialogue::showWhilePlaying() {
    // A scene that quit meanwhile (its curtain may still have been waiting) stays off the screen.
    if (playing.load()) UIManager::Instance().ShowWindow<StoryDialogue>();
}

void StoryDialogue::GetIntoScene() {
    // Tests playing, not live(), because the finish hook may call this from a thread other than
    // the scene's.
    if (playing.load()) curtain([this] { showWhilePlaying(); });
}

void StoryDialogue::BlockedGetIntoScene() {
    if (!live()) return;
    // Read before the curtain is queued, so a quick showing is not missed: if the count was 3,
    // OnShow makes it 4 and the loop ends after one more pause. A quit or a stop ends the wait
    // too.
    const int before = shows_.load();
    curtain([this] { showWhilePlaying(); });
    while (live()) {
        sleep(kSceneShownPollMs);
        if (shows_.load() != before) {
            sleep(kAfterSceneShownMs);
            break;
        }
    }
}

void StoryDialogue::Skip() {
    // Stays set for the lines that follow, until the next RunScript or the end of a battle resets
    // it; the event tells other listeners of the skip.
    skipping = true;
    EventCenter::Instance().EventTrigger(EventCenter::UI_EVENT::JumpReading);
}
