// The travel mode behind its notice: the window's set-up from the stored keys (score, seed, the
// seeded path of eight encounters), the result handler, the tiles' taps and the level description,
// the encounter's start, end travel and back, driven through the event system with the real
// windows and the encounter classes.

#include <string>
#include <vector>

#include "StoryFixture.h"
#include "core/EventCenter.h"
#include "core/GameApp.h"
#include "data/GameDatabase.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "menus/common/DeckView.h"
#include "server/ai/AIEnemy.h"
#include "story/AllChapters.h"
#include "story/DungeonIcon.h"
#include "story/LevelDescription.h"
#include "story/TravelChapterUI.h"
#include "story/levels/Dungeons.h"
#include "story/levels/StoryLevels.h"
#include "ui/ConfirmBox.h"

namespace storytest {
namespace {

// Fixture for the travel tests. SetUp makes the real travel window available, and the helpers turn
// its tiles and the stored keys into plain strings and numbers that a test can compare whole.
struct Travel : StoryTest {
    void SetUp() override {
        StoryTest::SetUp();
        registerStoryLevels();
        storyServices().menuWindows.erase("TravelChapterUI");  // the real window
    }
    // A key that was not stored reads as "-", so a comparison with an expected number fails with a
    // readable value.
    std::string key(const std::string& k) { return GameDatabase::ReturnBasicInformation(k).value_or("-"); }
    // Opens the travel window (its set-up runs, the notice goes up).
    TravelChapterUI* open() {
        // The pointer handed back is good until the window is destroyed; a test that destroys it
        // has to call open() again.
        ui().ShowWindow<TravelChapterUI>();
        return ui().FindWindow<TravelChapterUI>();
    }
    // One entry a tile in path order, its class name and level number joined by "@": the first
    // tile gives "Dungeon1_", the rest of its class name, then "@1".
    std::vector<std::string> path(TravelChapterUI* w) {
        std::vector<std::string> out;
        for (DungeonIcon* t : w->path())
            out.push_back(std::string(t->className()) + "@" + std::to_string(t->levelNum));
        return out;
    }
    // Tile states in path order, as the tests write them: 0 not met, 1 open, 2 beaten.
    std::vector<int> statuses(TravelChapterUI* w) {
        std::vector<int> out;
        for (DungeonIcon* t : w->path()) out.push_back(t->status);
        return out;
    }
    // Hides the box without pressing its sure button, since that button would also take the travel
    // window away and lead back to the chapter page.
    void closeNotice() { ui().HideWindow<ConfirmBox>(); }
    LevelDescription* description() { return ui().FindWindow<LevelDescription>(); }
};

TEST_F(Travel, TheStoredSeedGivesTheSamePathEveryOpeningAndZeroDrawsANewOne) {
    // The seed has to be stored before open(), because the window's set-up reads it to draw the
    // path.
    GameDatabase::SetBasicInformation("TravelSeed", "424242");
    auto* w = open();
    const auto first = path(w);
    ASSERT_EQ(first.size(), 8u);
    for (size_t i = 0; i < first.size(); ++i) {
        // Whole-number division pairs the tiles: indexes 0 and 1 give "Dungeon1_", indexes 6 and 7
        // give "Dungeon4_".
        const std::string layer = "Dungeon" + std::to_string(i / 2 + 1) + "_";
        EXPECT_EQ(first[i].rfind(layer, 0), 0u) << first[i];  // two per layer, climbing
        EXPECT_EQ(first[i].substr(first[i].find('@') + 1), std::to_string(i + 1));
    }
    EXPECT_EQ(statuses(w), std::vector<int>(8, DungeonIcon::NotMet));  // no progress set: no tile open
    EXPECT_EQ(key("TravelScore"), "0");
    closeNotice();
    // Destroying the window makes the next open() build the path again from the stored seed; w is
    // dangling from here on.
    ui().DestroyWindow<TravelChapterUI>();
    EXPECT_EQ(path(open()), first);
    EXPECT_EQ(key("TravelSeed"), "424242");
    closeNotice();
    ui().DestroyWindow<TravelChapterUI>();

    GameDatabase::SetBasicInformation("TravelSeed", "0");
    // Seeds the game's generator so that the draw is repeatable. The checks below hold the new
    // seed to a range that includes kSeedMin and excludes kSeedEnd.
    GameApp::ran.setSeed(5);
    open();
    const int seed = std::stoi(key("TravelSeed"));
    EXPECT_GE(seed, TravelChapterUI::kSeedMin);
    EXPECT_LT(seed, TravelChapterUI::kSeedEnd);
}

TEST_F(Travel, ShowingPutsUpTheNoticeWhoseSureGoesBackToTheChapterPage) {
    // Stored before the window opens, as the score is read during its set-up.
    GameDatabase::SetBasicInformation("TravelScore", "120");
    auto* w = open();
    EXPECT_EQ(w->m_textScore->text, "攀登里程:120m");
    EXPECT_EQ(w->score(), 120);
    auto* box = ui().FindWindow<ConfirmBox>();
    ASSERT_TRUE(box && box->IsShowing());
    EXPECT_EQ(box->m_textMessage->text, TravelChapterUI::kNotice);
    clickNode(box->m_btnSure->node());
    // The click destroyed the window, so w must not be used past this point.
    EXPECT_EQ(ui().FindWindow<TravelChapterUI>(), nullptr);
    EXPECT_TRUE(ui().FindWindow<AllChapters>()->IsShowing());
}

TEST_F(Travel, WinsOpenTheNextTileUpToTheEighthAndALossKeepsTheProgress) {
    auto* w = open();
    closeNotice();
    // A fresh window has no open tile, so the run is put on its first tile by hand before results
    // are sent.
    w->SetProgress(1);
    EXPECT_EQ(statuses(w), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
    auto& bus = EventCenter::Instance();
    // The event's number is the result: 1 a win, -1 a loss, 0 none. This win moves progress from 1
    // to 2, which marks tile 1 beaten and opens tile 2.
    bus.EventTrigger(EventCenter::GAME_EVENT::GameEnd, 1);
    EXPECT_EQ(key("TravelProgress"), "2");
    EXPECT_EQ(statuses(w), (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0}));
    bus.EventTrigger(EventCenter::GAME_EVENT::GameEnd, -1);
    EXPECT_EQ(key("duringTravelChapter"), "2");
    EXPECT_EQ(key("TravelProgress"), "2");
    bus.EventTrigger(EventCenter::GAME_EVENT::GameEnd, 0);  // no result: nothing
    EXPECT_EQ(key("TravelProgress"), "2");
    // Six more wins, counted from 3 to 8 to match the progress each one should reach.
    for (int won = 3; won <= 8; ++won) bus.EventTrigger(EventCenter::GAME_EVENT::GameEnd, 1);
    EXPECT_EQ(key("TravelProgress"), "8");
    EXPECT_EQ(key("duringTravelChapter"), "3");
    // At progress 8 seven tiles are beaten and the eighth is open.
    EXPECT_EQ(statuses(w), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 1}));

    // Once the window is destroyed, results no longer reach it.
    ui().DestroyWindow<TravelChapterUI>();
    bus.EventTrigger(EventCenter::GAME_EVENT::GameEnd, 1);
    EXPECT_EQ(key("TravelProgress"), "8");
}

TEST_F(Travel, OnlyAnOpenTileIsDescribedAndItsStartBeginsTheEncounter) {
    GameDatabase::SetBasicInformation("TravelSeed", "424242");
    auto* w = open();
    closeNotice();
    w->SetProgress(2);  // tile 1 beaten, tile 2 open, the rest not met
    // Index 0 is the beaten tile and index 2 one not met yet; a tap on either must open no
    // description.
    for (int i : {0, 2}) {
        clickNode(w->path()[static_cast<size_t>(i)]->instance());
        EXPECT_FALSE(description() && description()->IsShowing()) << "tile " << i + 1;
    }
    EXPECT_FALSE(battle.hasHook());
    // This local hides the fixture's open() for the rest of the test.
    DungeonIcon* open = w->path()[1];
    clickNode(open->instance());
    ASSERT_TRUE(description() && description()->IsShowing());
    EXPECT_EQ(description()->dungeon(), open);
    // A travel encounter fills the description's dungeon and leaves its level null.
    EXPECT_EQ(description()->level(), nullptr);
    EXPECT_EQ(description()->m_textLevelName->text, open->info.Display);
    // Health, portrait and deck size are all compared with this row, so the test follows the
    // encounter data and needs no numbers of its own.
    const auto& row = encounterData(open->className());
    EXPECT_EQ(description()->m_textOpponentHealth->text, std::to_string(row.life));
    EXPECT_EQ(spritePath(description()->m_imgOpponentMinor), "Image/Characters/" + row.hero);
    EXPECT_EQ(open->m_textDisplay->text, open->info.Display);
    EXPECT_EQ(w->path()[2]->m_textDisplay->text, "未遭遇");

    clickNode(description()->m_btnSeeDetail->node());
    ASSERT_TRUE(ui().FindWindow<DeckView>()->IsShowing());
    EXPECT_EQ(ui().FindWindow<DeckView>()->m_goItemList->childCount(), row.cards.size());
    ui().HideWindow<DeckView>();

    clickNode(description()->m_btnStartFight->node());
    EXPECT_FALSE(description()->IsShowing());
    // Both counters at exactly one show that a single click started a single battle.
    EXPECT_EQ(battle.loads.load(), 1);
    EXPECT_EQ(battle.connects.load(), 1);
    EXPECT_EQ(std::static_pointer_cast<server::AIEnemy>(battle.opponent)->getLife(), row.life);
    // The dynamic cast gives null unless the pack really is an EncounterPack, so this checks which
    // kind of pack the battle was given.
    EXPECT_NE(
        std::dynamic_pointer_cast<EncounterPack>(std::static_pointer_cast<server::GamePacks>(battle.pack)),
        nullptr);
    EXPECT_FALSE(ui().GetWindow<StoryDialogue>()->hasPendingScript());  // no scene
    EXPECT_FALSE(overlay()->hasPreparedScript());                       // and no overlay script
    // Leaving the battle's result window comes back to the travel window.
    battle.leaveResult(1);
    EXPECT_TRUE(ui().FindWindow<TravelChapterUI>()->IsShowing());
}

TEST_F(Travel, EndTravelResetsTheRunAndSeeDeckWithoutARunDeckShowsAnEmptyView) {
    GameDatabase::SetBasicInformation("TravelSeed", "424242");
    // The run's keys start at non-zero values so that their reset to "0" can be seen below.
    GameDatabase::SetBasicInformation("duringTravelChapter", "1");
    GameDatabase::SetBasicInformation("duringChoosing", "1");
    auto* w = open();
    closeNotice();
    clickNode(w->m_btnseeDeck->node());
    auto* view = ui().FindWindow<DeckView>();
    ASSERT_TRUE(view && view->IsShowing());
    EXPECT_EQ(view->m_goItemList->childCount(), 0u);
    ui().HideWindow<DeckView>();
    clickNode(w->m_btnEndTravel->node());
    // A seed of "0" is also what makes the next opening draw a new path.
    for (const char* k : {"TravelSeed", "duringTravelChapter", "duringChoosing"}) EXPECT_EQ(key(k), "0") << k;
    EXPECT_EQ(ui().FindWindow<TravelChapterUI>(), nullptr);
    EXPECT_TRUE(ui().FindWindow<AllChapters>()->IsShowing());
}

}  // namespace
}  // namespace storytest
