// The whole game played in-process as a new player plays it, from the game's own first scene on a
// fresh data folder, every press through the engine's pointer events: the start screen, the login,
// the welcome talk, the main menu, single play, chapter 1 and its first level with its story, its
// tutorial battle won against the single-player server, the result and the reward windows, and back
// through the main-menu scene to chapter 1's level map; then what the player's files hold.

#include <chrono>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "StoryPlaythrough.h"
#include "client/ClientController.h"
#include "client/GameEnd.h"
#include "data/GameDatabase.h"
#include "engine/LocalTime.h"
#include "engine/Resources.h"
#include "menus/common/GetObject.h"
#include "story/StoryDialogue.h"

namespace menustest {
namespace {

// Only a guard against a hang: the level takes a few thousand frames.
constexpr int kFrames = 200000;

class Playthrough : public FrontDoor {
  protected:
    void SetUp() override {
        FrontDoor::SetUp();
        // The shipped templates only: the fixture's stand-ins come last.
        auto roots = engine::ResourceStore::defaultRoots();
        roots.push_back(uitest::fixtures());
        engine::resources().setRoots(roots);
        // The matches' pauses and countdowns pass at once.
        net::serverDefaults().singlePlayerClock = std::make_shared<engine::ManualClock>(true);
        // One day for the whole run, so that a run across midnight dates what it earns as it checks.
        engine::setWallClock([] { return kNow; });
    }
    void TearDown() override {
        pumpUntil([] { return StoryDialogue::scriptThreads() == 0; });
        net::serverDefaults().singlePlayerClock.reset();
        FrontDoor::TearDown();
        engine::setWallClock(nullptr);
    }

    // Each new text of a line on the screen, in order.
    static void note(std::vector<std::string>& lines, const std::string& line) {
        if (!line.empty() && (lines.empty() || lines.back() != line)) lines.push_back(line);
    }
    static bool seen(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static inline const std::chrono::system_clock::time_point kNow{std::chrono::hours(24 * 365 * 56)};
    static std::string today() { return engine::localTimeOf(kNow).date(); }
    std::string showing() {
        std::string out;
        for (UIWindow* w : ui().windowOrder())
            if (w->IsShowing()) out += std::string(" ") + w->className();
        return out;
    }
    std::string logText() {
        std::lock_guard<std::mutex> lk(m);
        std::string out;
        for (auto& l : sink) out += l.text + "\n";
        for (auto& e : engineLines) out += e.text + "\n";
        return out;
    }

    std::vector<std::string> storyLines, overlayLines, rewards, scenes;
    std::string lastCounter;
    bool rewardOverResult = false;
};

TEST_F(Playthrough, ANewPlayerWinsTheFirstLevelFromTheStartScreenAndTheStoryGoesOnToChapterOnesMap) {
    startGame();
    logIn();
    ASSERT_TRUE(tapThroughTheWelcome());

    apptest::GameDriver::Guard guard;
    guard.frames = kFrames;
    apptest::GameDriver d(*eng, guard);
    ASSERT_TRUE(apptest::startTheFirstLevel(d)) << d.failure() << " never came";

    std::string trail;
    const bool done = apptest::playToChapterOnesMap(
        d,
        [&] {
            auto* story = ui().FindWindow<StoryDialogue>();
            note(storyLines, story ? story->m_textDialogue->text : "");
            note(overlayLines, ui().FindWindow<Dialogue>()->line());
            note(scenes, eng->sceneName());
            if (auto* reward = ui().FindWindow<GetObject>(); reward && reward->IsShowing()) {
                // Each gain with its place in the counter ("2/5"; the total grows while gains come).
                const std::string& n = reward->m_textNumber->text;
                note(rewards, n.substr(0, n.find('/')) + " " + reward->m_textInfo->text);
                lastCounter = n;
                rewardOverResult |= shows<client::GameEnd>();
            }
        },
        kFrames, trail);
    ASSERT_TRUE(done) << "steps: " << trail << "\n"
                      << (overlayLines.empty() ? "" : "last overlay line: " + overlayLines.back()) << "\n"
                      << (storyLines.empty() ? "" : "last story line: " + storyLines.back()) << "\n"
                      << "showing:" << showing() << "\nscene: " << eng->sceneName() << "\n"
                      << logText();

    // The level's story before the battle, the tutorial won with its win lines, the scene's end.
    EXPECT_TRUE(seen(storyLines, "[耀] 月，你过来一下。"));
    EXPECT_EQ(client::ClientController::isWin.load(), 1);
    EXPECT_TRUE(seen(overlayLines, "好想念艾琳导师，还有以前一起训练的伙伴们啊。"));
    EXPECT_TRUE(seen(storyLines, "[月] 这些星币归我了。你就在这里好好反省吧。"));
    // The reward window over the result window, with the shipped rows, tapped through.
    EXPECT_TRUE(rewardOverResult);
    // (The hero's achievement pays its coins as the hero is unlocked, so they come before its skill.)
    EXPECT_EQ(rewards, (std::vector<std::string>{"1 获得随从 月", "2 获得金币 *100", "3 获得核心技能 月",
                                                 "4 获得金币 *100", "5 获得金币 *100"}));
    EXPECT_EQ(lastCounter, "5/5");
    // The battle's scene, then back through the main-menu scene.
    EXPECT_EQ(scenes, (std::vector<std::string>{app::kFirstScene, "MainGame", "MainMenu"}));

    // What the player's files hold now.
    EXPECT_TRUE(GameDatabase::checkLevelUnlocked(GameDatabase::LoadLevel("Level1_2").LevelID));
    EXPECT_TRUE(GameDatabase::checkUserUnlocked(50));
    bool ownsTheCard = false;
    for (const auto& c : GameDatabase::LoadCards()) ownsTheCard |= c.cardID == 50 && c.amount > 0;
    EXPECT_TRUE(ownsTheCard);
    EXPECT_EQ(GameDatabase::LoadEco("coin"), 500);
    EXPECT_EQ(GameDatabase::LoadEco("level"), 2);
    EXPECT_EQ(GameDatabase::LoadEco("exp"), 50);
    EXPECT_EQ(GameDatabase::LoadEco("achievepoint"), 20);
    for (int id : {17, 19}) {
        auto a = GameDatabase::LoadAchieveDataByID(id);
        ASSERT_TRUE(a) << id;
        EXPECT_EQ(a->Time, today()) << id;
    }
    EXPECT_EQ(engineErrors(), 0) << logText();
    {
        std::lock_guard<std::mutex> lk(m);
        for (const auto& e : engineLines) EXPECT_NE(e.type, engine::LogType::Exception) << e.text;
    }
    EXPECT_EQ(countLogged("overlay step: no"), 0);
    expectNoSecretAnywhere();
}

}  // namespace
}  // namespace menustest
