#pragma once
// The story's test fixture: the UI fixture with the shipped databases, the overlay's queue started
// afresh, a battle double in the story's services (no server, no client: a result, a hook and the
// calls the story made), and a clock for the script threads that lets their pauses pass at once
// (each pause yields the processor for a moment, so waiting loops do not spin) without moving the
// engine's own time.

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "StorySettled.h"
#include "UiFixture.h"
#include "client/ClientRegistry.h"
#include "core/GameApp.h"
#include "core/Loom.h"
#include "core/Singleton.h"
#include "data/TempDataFolder.h"
#include "engine/Clock.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Ui.h"
#include "story/ChooseOneController.h"
#include "story/Dialogue.h"
#include "story/DialogueQueue.h"
#include "story/LevelIcon.h"
#include "story/StoryDialogue.h"
#include "story/StoryServices.h"
#include "ui/BackGround.h"
#include "ui/TransitionDoor.h"

namespace storytest {

inline std::string fixtures() {
    return std::string(QUORVANE_SOURCE_DIR) + "/tests/fixtures/story";
}

// Virtual time that moves by each pause at once.
class QuickClock final : public engine::Clock {
  public:
    Duration now() const override { return Duration(now_.load()); }
    void sleepFor(Duration d) override {
        if (Loom::isMainThread()) ++mainThreadSleeps;
        now_ += d.count();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }

    std::atomic<int> mainThreadSleeps{0};

  private:
    std::atomic<long long> now_{0};
};

// What the story asks of the battle client and the server, answered by the test.
struct FakeBattle {
    std::atomic<int> result{0};
    std::atomic<bool> queueClear{true};
    std::atomic<bool> underWay{false};
    std::atomic<int> connects{0}, loads{0};
    std::mutex m;
    std::function<void()> hook;
    std::vector<std::string> deck;
    std::shared_ptr<void> opponent, pack;  // what the last battle was loaded with
    std::function<void()> onConnect;       // runs on the script thread, in the connection's place
    std::map<std::string, int> shown, hidden;

    void install() {
        auto& s = storyServices();
        s = StoryServices{};
        s.battleResult = [this] { return result.load(); };
        s.clearBattleResult = [this] { result = 0; };
        s.displayQueueClear = [this] { return queueClear.load(); };
        s.battleUnderWay = [this] { return underWay.load(); };
        s.setFightFinishHook = [this](std::function<void()> h) {
            std::lock_guard<std::mutex> lk(m);
            hook = std::move(h);
        };
        s.setFixedDeck = [this](const std::vector<std::string>& d) {
            std::lock_guard<std::mutex> lk(m);
            deck = d;
        };
        s.loadBattle = [this](auto& ai, auto& pack) {
            std::lock_guard<std::mutex> lk(m);
            opponent = ai;
            this->pack = pack;
            ++loads;
        };
        s.connectBattle = [this] {
            ++connects;
            std::function<void()> c;
            {
                std::lock_guard<std::mutex> lk(m);
                c = onConnect;
            }
            if (c) c();
        };
        for (const char* w : {"MainMenu", "Toolbar", "UserInfo", "TravelChapterUI"})
            s.menuWindows[w] = {[this, w] { ++shown[w]; }, [this, w] { ++hidden[w]; }, {}};
    }
    // More windows of the menus, counted like the others.
    void menuWindowsFor(std::initializer_list<const char*> names) {
        for (const char* w : names)
            storyServices().menuWindows[w] = {[this, w] { ++shown[w]; }, [this, w] { ++hidden[w]; }, {}};
    }
    bool hasHook() {
        std::lock_guard<std::mutex> lk(m);
        return static_cast<bool>(hook);
    }
    // The player leaves the result window (main thread): the hook runs once.
    void leaveResult(int outcome) {
        result = outcome;
        std::function<void()> h;
        {
            std::lock_guard<std::mutex> lk(m);
            h = std::move(hook);
            hook = nullptr;
        }
        if (h) h();
    }
};

// A level of the maps that only counts its starts.
class FakeLevel : public LevelIcon {
  public:
    explicit FakeLevel(std::string name) : name_(std::move(name)) {}
    std::string levelName() const override { return name_; }
    void onLevelStart() override { ++starts()[name_]; }
    std::shared_ptr<server::AIEnemy> Enemy() override { return nullptr; }
    Opponent describeOpponent() override { return {50, 5, {}}; }
    static std::map<std::string, int>& starts() {
        static std::map<std::string, int> s;
        return s;
    }
    // Every level class of the maps, as a stand-in (once), and no start counted yet.
    static void registerAll() {
        auto& r = engine::components();
        for (const char* n :
             {"Level1_1", "Level1_2", "Level1_3", "Level1_4", "Level1_5", "Level1_6", "Level2_1", "Level2_2",
              "Level2_3", "Level2_4", "Level2_5", "Level2_6", "Level2_7", "Level2_8", "Level3_1"})
            if (!r.has(n)) r.addFactory(n, typeid(FakeLevel), [n] { return std::make_unique<FakeLevel>(n); });
        starts().clear();
    }

  private:
    std::string name_;
};

class StoryTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        client::registerClientClasses();
        auto roots = engine::ResourceStore::defaultRoots();
        roots.insert(roots.begin(), fixtures());
        roots.push_back(uitest::fixtures());  // its stand-in templates must not shadow the shipped ones
        engine::resources().setRoots(roots);
        engine::setClock(scriptClock);
        data = std::make_unique<TempDataFolder>();
        Singleton<DialogueQueue>::Reset();
        // Each test draws the same whatever ran before it: the choose-one offers, and the program's
        // generator (a new travel run's seed).
        ChooseOneController::random().setSeed(0);
        GameApp::ran.setSeed(1);
        battle.install();
    }
    void TearDown() override {
        if (engineErrors() != expectedErrors) {
            std::lock_guard<std::mutex> lk(m);
            for (auto& e : engineLines)
                if (e.type == engine::LogType::Error) ADD_FAILURE() << "engine error: " << e.text;
        }
        // A scene still playing (a failed test) ends with its battle lost.
        if (auto* story = ui().FindWindow<StoryDialogue>()) story->playing = false;
        if (auto* story = ui().FindWindow<StoryDialogue>()) story->goFight = false;
        EXPECT_TRUE(pumpUntil([] { return StoryDialogue::scriptThreads() == 0; }))
            << "a scene's thread is still running";
        pumpUntil([] { return BackGround::fadesRunning() == 0; });
        storyServices() = StoryServices{};
        Singleton<DialogueQueue>::Reset();
        data.reset();
        UiTest::TearDown();
        engine::setClock(clock);
    }
    DialogueQueue& queue() { return DialogueQueue::Instance(); }
    Dialogue* overlay() { return ui().GetWindow<Dialogue>(); }
    // The overlay made and past its set-up steps (hide the speaker, hide the blocker: 42 ticks).
    Dialogue* readyOverlay() {
        Dialogue* d = overlay();
        eng->runFixedSteps(42);
        return d;
    }
    // The picture an image shows ("" without one, as when the pictures were not generated).
    static std::string spritePath(const engine::Image* img) {
        return img && img->sprite() ? img->sprite()->path : std::string();
    }
    TransitionDoor* door() { return ui().GetWindow<TransitionDoor>(); }
    // Every scene has ended and settled (the frames it takes run).
    bool sceneEnded() {
        return pumpUntil([] { return storySettled(); });
    }
    // Clicks a node's centre through the event system.
    void clickNode(engine::Node* n) { click(n->worldRect().center()); }

    std::shared_ptr<QuickClock> scriptClock = std::make_shared<QuickClock>();
    std::unique_ptr<TempDataFolder> data;
    FakeBattle battle;
    int expectedErrors = 0;
};

}  // namespace storytest
