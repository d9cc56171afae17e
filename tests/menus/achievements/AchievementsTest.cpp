// The achievements over a temporary copy of the shipped databases, counted by firing the events the
// battle client, the data store and the story fire; the pop-up and the list driven on the real
// animator and through the event system.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../ProgressFixture.h"
#include "core/EventCenter.h"
#include "data/ContentCheck.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "menus/achievements/AchieveController.h"
#include "menus/achievements/AchievementInfoUnit.h"
#include "menus/achievements/AchievementMenu.h"
#include "menus/achievements/AchievementTip.h"

namespace menustest {
namespace {

using client::AchieveController;
using client::Achievement;
using client::AchievementInfoUnit;
using client::AchievementMenu;
using client::AchievementTip;
using Game = EventCenter::GAME_EVENT;
using User = EventCenter::USERINFO_EVENT;

// Game events fired through EventCenter reach an AchieveController, and the tests compare the
// count it holds in memory, the progress row in the database and what the pop-up or the menu
// displays. Tests that open the menu go through the singleton controller, while the others that
// fire events build their own with start, which can be called again to act as a restart over the
// same rows. Unlocks are checked after an engine frame has run, and a listener on GetAchievement
// keeps the announced names.
constexpr const char* kToday = "2026-03-14";
// The tip's whole animation.
constexpr int kTipSteps = 160;

void fire(int id, int arg) {
    EventCenter::Instance().EventTrigger(id, arg);
}
void fire(int id, const std::string& arg) {
    EventCenter::Instance().EventTrigger(id, arg);
}
void fire(int id) {
    EventCenter::Instance().EventTrigger(id);
}

// Owns the controller under test, while tip is a plain pointer to a window of the UI and is looked
// up again at each start. The registry stays empty in tests that use the singleton, so TearDown
// may reset an empty pointer.
class AchievementsTest : public ProgressTest {
  protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Registered before a controller exists, so no unlock of a test can be missed. The
        // definition's Name is kept, not its Display text, because the tests compare against names
        // such as Kill_I.
        EventCenter::Instance().AddEventListener<Achievement*>(
            User::GetAchievement, EventCenter::Listener1<Achievement*>([this](Achievement* a) {
                announced.push_back(a->m_achievementsinfo().Name);
            }));
    }
    void TearDown() override {
        // The fixture's members are destroyed only after TearDown has returned, so without this
        // reset the controller would outlive what the base fixture takes down.
        registry.reset();
        ProgressTest::TearDown();
    }
    // A fresh registry over the stored rows (a start of the game).
    void start() {
        // Assigning the new controller directly would construct it while the old one still exists,
        // and for that moment two would be alive over the same rows. Resetting first keeps to one
        // at a time.
        registry.reset();
        registry = std::make_unique<AchieveController>();
        tip = ui().FindWindow<AchievementTip>();
    }
    // The slot of the definition named name.
    int slotOf(const std::string& name) const {
        // Slots count from 1, which leaves 0 free to mean that no definition has this name. A slot
        // inside the range can still be null, when its row has no class, hence the check before
        // the name is read.
        for (int i = 1; i <= registry->count(); ++i)
            if (registry->at(i) && registry->at(i)->m_achievementsinfo().Name == name) return i;
        return 0;
    }
    // Callers dereference the result at once, so the name has to be that of a definition with a
    // class.
    Achievement* named(const std::string& name) const { return registry->at(slotOf(name)); }
    static AchieveData stored(int slot) {
        // A missing row reads as a default AchieveData, so a test fails on a comparison instead of
        // on an empty optional.
        return GameDatabase::LoadAchieveDataByID(slot).value_or(AchieveData{});
    }
    // Reaches the player's progress only. The definitions in Achievements are on the level data
    // connection, which tests use directly.
    static void sql(const std::string& s) { GameDatabase::m_playerDataConnection()->exec(s); }

    std::unique_ptr<AchieveController> registry;
    AchievementTip* tip = nullptr;
    std::vector<std::string> announced;
};

TEST_F(AchievementsTest, EachFamilyCountsItsEventAndUnlocksOnce) {
    // One row of the table: the events to fire and the state expected after them. The events of an
    // unlocking case are run twice, so they must be repeatable.
    struct Case {
        const char* achievement;
        std::function<void()> events;
        int data1;
        bool unlocked;
        std::string descriptionEnd;
    };
    // The same 150 damage is used against two thresholds: BeDamage_I stops at its 100 and unlocks,
    // while BeDamage_II keeps 150 of 500 and stays locked.
    const Case cases[] = {
        {"BeDamage_I", [] { fire(Game::MyMinorDamagedByMinor, 150); }, 100, true, "[100/100]"},
        {"BeDamage_II", [] { fire(Game::MyMinorDamagedByMinor, 150); }, 150, false, "[150/500]"},
        {"Damage_I", [] { fire(Game::EnemyMinorDamagedByMinor, 60); }, 60, false, "[60/100]"},
        {"Kill_I",
         [] {
             // Three deaths are fired but one is counted: it is the -1 that advances the kills,
             // and 1 and 0 leave them alone.
             fire(Game::MinorDie, 1);
             fire(Game::MinorDie, -1);
             fire(Game::MinorDie, 0);
         },
         1, false, "[1/50]"},
        {"Collection_I",
         [] {
             // Twelve events go past the threshold of 10, and the stored count has to stop at 10.
             for (int i = 0; i < 12; ++i) fire(User::GetMinor, 2);
         },
         10, true, "[10/10]"},
        {"Hero_I",
         [] {
             fire(User::GetSkill, 42);
             fire(User::GetSkill, 43);
         },
         1, true, "第一次获得英雄核心技能"},
        {"JumpRead", [] { fire(EventCenter::UI_EVENT::JumpReading); }, 1, true, "第一次跳过剧情"},
        {"TravelStart",
         [] {
             // Neither another level nor the right one in lower case counts, so the level's name
             // is matched exactly. The next case fires Level1_1 and unlocks.
             fire(User::FinishLevel, std::string("Level1_2"));
             fire(User::FinishLevel, std::string("level1_1"));
         },
         0, false, "完成第一个剧情关卡"},
        {"TravelStart", [] { fire(User::FinishLevel, std::string("Level1_1")); }, 1, true,
         "完成第一个剧情关卡"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.achievement);
        // Each case starts from nothing, since two cases may use the same achievement and the
        // reward checks below expect the balance to equal a single reward. The rows are deleted
        // before start, which loads them.
        sql("DELETE FROM AchieveData");
        setCoins(0);
        GameDatabase::SetEco("achievepoint", 0);
        Singleton<EcoController>::Reset();
        // This drops the windows of the previous case, so the reward window is made again here,
        // before an unlock can pay into it, and start finds the new tip.
        UIManager::ResetForTests();
        rewards = ui().InitWindow<GetObject>();
        start();
        announced.clear();
        c.events();
        eng->runFrames(1);

        const int slot = slotOf(c.achievement);
        Achievement* a = registry->at(slot);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->m_achievedata().Data1, c.data1);
        EXPECT_EQ(stored(slot).Data1, c.data1);
        EXPECT_EQ(a->IsUnlocked(), c.unlocked);
        EXPECT_THAT(a->Description(), ::testing::EndsWith(c.descriptionEnd));
        const auto times = std::count(announced.begin(), announced.end(), c.achievement);
        // A locked case ends here, because everything below describes an unlock.
        if (!c.unlocked) {
            EXPECT_EQ(times, 0);
            continue;
        }
        EXPECT_EQ(times, 1);
        EXPECT_TRUE(showing(tip));
        EXPECT_EQ(tip->m_textName->text, a->m_achievementsinfo().Display);
        EXPECT_EQ(tip->m_textInfo->text, a->Description());
        EXPECT_EQ(tip->m_textTime->text, kToday);
        // Coins and points were set to zero above, so the totals are exactly what this one unlock
        // paid.
        EXPECT_EQ(coins(), a->m_achievementsinfo().CoinReward);
        EXPECT_EQ(EcoController::Instance().achievepoint(), a->m_achievementsinfo().PointReward);
        EXPECT_EQ(stored(slot).Time, kToday);
        EXPECT_EQ(stored(slot).GetReward, 1);
        EXPECT_TRUE(showing(rewards));
        // Unlocked: no more counting and no second unlock.
        c.events();
        eng->runFrames(1);
        EXPECT_EQ(stored(slot).Data1, c.data1);
        // The count is capped at the threshold, so Data1 alone would look the same after a second
        // unlock. The number of announcements tells them apart.
        EXPECT_EQ(std::count(announced.begin(), announced.end(), c.achievement), 1);
    }
}

TEST_F(AchievementsTest, ARestartListensOnlyToTheLockedOnesAndGoesOnFromTheStoredCount) {
    start();
    fire(Game::MyMinorDamagedByMinor, 120);  // BeDamage_I unlocks, BeDamage_II stands at 120
    for (int i = 0; i < 3; ++i) fire(Game::MinorDie, -1);
    eng->runFrames(1);
    ASSERT_TRUE(named("BeDamage_I")->IsUnlocked());

    // The second controller knows only what the first one stored. Clearing the names afterwards
    // leaves just the unlocks made since the restart.
    start();
    announced.clear();
    EXPECT_TRUE(named("BeDamage_I")->IsUnlocked());
    EXPECT_EQ(named("BeDamage_II")->m_achievedata().Data1, 120);
    EXPECT_EQ(named("Kill_I")->m_achievedata().Data1, 3);
    // BeDamage_II goes on from 120, so 400 more makes 520, which is capped at 500 and unlocks it.
    // Starting again from zero would give 400 and no unlock.
    fire(Game::MyMinorDamagedByMinor, 400);
    fire(Game::MinorDie, -1);
    eng->runFrames(1);
    EXPECT_EQ(named("BeDamage_I")->m_achievedata().Data1, 100);  // not listened for
    EXPECT_EQ(named("BeDamage_II")->m_achievedata().Data1, 500);
    EXPECT_EQ(named("Kill_I")->m_achievedata().Data1, 4);
    EXPECT_EQ(announced, std::vector<std::string>{"BeDamage_II"});
    // One progress row per definition, by position; the rows were made at the first start.
    EXPECT_EQ(GameDatabase::LoadAchieveData().size(), 19u);
}

TEST_F(AchievementsTest, ACountStoredAtItsThresholdWithoutItsDateUnlocksAtTheNextEvent) {
    // The first start creates the progress rows that the updates below change; without it they
    // would match nothing.
    start();
    const int kill = slotOf("Kill_I"), hurt = slotOf("BeDamage_I");
    // A crash between storing the count and storing the unlock.
    sql("UPDATE AchieveData SET Data1 = 50 WHERE ID = " + std::to_string(kill));
    // 130 lies above the threshold of 100, so this row also shows that an excess is brought back
    // to the threshold at the unlock.
    sql("UPDATE AchieveData SET Data1 = 130 WHERE ID = " + std::to_string(hurt));
    // The running controller still holds the old counts, so a new one has to load the changed
    // rows.
    start();
    // Kill_I is already at 50 and stays there, yet this event gives it its date. Being locked
    // therefore depends on the missing date and not on the count.
    fire(Game::MinorDie, -1);
    fire(Game::MyMinorDamagedByMinor, 5);
    eng->runFrames(1);
    EXPECT_TRUE(registry->at(kill)->IsUnlocked());
    EXPECT_EQ(stored(kill).Data1, 50);
    EXPECT_EQ(stored(kill).Time, kToday);
    EXPECT_EQ(stored(hurt).Data1, 100);
    EXPECT_THAT(announced, ::testing::UnorderedElementsAre("Kill_I", "BeDamage_I"));
}

TEST_F(AchievementsTest, EventsFromTwoThreadsAreAllCountedAndUnlockOnce) {
    start();
    // Two threads with 30 kills each make 60. Kill_I stops at 50 and would hide a few lost events,
    // so Kill_II, whose threshold is not reached, is the one that shows the full 60.
    auto kills = [] {
        for (int i = 0; i < 30; ++i) fire(Game::MinorDie, -1);
    };
    std::thread a(kills), b(kills);
    a.join();
    b.join();
    eng->runFrames(1);
    EXPECT_EQ(named("Kill_I")->m_achievedata().Data1, 50);
    EXPECT_EQ(named("Kill_II")->m_achievedata().Data1, 60);
    EXPECT_EQ(stored(slotOf("Kill_II")).Data1, 60);
    EXPECT_EQ(announced, std::vector<std::string>{"Kill_I"});
}

TEST_F(AchievementsTest, ARowWithoutAClassIsLoggedAndLeftOut) {
    expectErrors = true;
    GameDatabase::m_levelDataConnection()->exec(
        "INSERT INTO Achievements (ID, Display, Name, Description, Type, CoinReward, PointReward) "
        "VALUES (20, '无名', 'Nobody_I', '无', 4, 1, 1)");
    // The new row is read when the controller is built, so the singleton is dropped after the
    // insert and rebuilt by the next Instance call.
    Singleton<AchieveController>::Reset();
    const AchieveController& reg = AchieveController::Instance();
    EXPECT_TRUE(logged("Nobody_I"));
    EXPECT_EQ(engineErrors(), 1);
    // The row without a class still takes up its slot: count includes it and at returns null
    // there, so loops over the slots must check for null.
    EXPECT_EQ(reg.count(), 20);
    EXPECT_EQ(reg.at(20), nullptr);
    EXPECT_NE(reg.at(19), nullptr);
    auto* menu = ui().InitWindow<AchievementMenu>();
    menu->ShowAchievementObjects(4);
    // Three definitions now have type 4, but only the two with a class get an entry.
    EXPECT_EQ(menu->childComponents().size(), 2u);
}

// Checks the shipped rows against the registered class names, so a definition added without its
// class is caught here before a controller meets it.
TEST_F(AchievementsTest, EveryShippedRowHasItsClass) {
    EXPECT_THAT(contentcheck::achievementsAgainst(Achievement::typeNames()), ::testing::IsEmpty());
    EXPECT_EQ(Achievement::getType("Nobody_I"), nullptr);
}

TEST_F(AchievementsTest, TheTipPlaysEachUnlockInTurnAndThenHides) {
    start();
    // One event of 600 passes both thresholds, 100 and 500, so two unlocks wait for the one
    // pop-up.
    fire(Game::EnemyMinorDamagedByMinor, 600);  // Damage_I and Damage_II at once
    eng->runFrames(1);
    ASSERT_TRUE(showing(tip));
    EXPECT_EQ(tip->m_textName->text, "破坏 I");
    EXPECT_FALSE(tip->m_goReward->activeSelf());
    // The first animation has to run to its end before the text changes to the second unlock.
    // After another full run nothing is waiting and the tip hides.
    eng->runFixedSteps(kTipSteps);
    EXPECT_TRUE(showing(tip));
    EXPECT_EQ(tip->m_textName->text, "破坏 II");
    EXPECT_EQ(tip->m_textInfo->text, "对敌方随从累计造成500点伤害[500/500]");
    eng->runFixedSteps(kTipSteps);
    EXPECT_FALSE(showing(tip));
    EXPECT_EQ(tip->m_animator->currentState(), "Idle");

    // Escape no longer stops at the pop-up: it reaches the reward window below, which swallows it.
    clearLogs();
    pressEscape();
    EXPECT_TRUE(logged("window GetObject esc"));
}

// Opens the menu over a fresh singleton controller; the registry of the base fixture stays empty.
// The menu pointer is not owned.
class AchievementListTest : public AchievementsTest {
  protected:
    void SetUp() override {
        AchievementsTest::SetUp();
        // Comes before the window is shown, so that its list is made from a controller loaded from
        // this test's databases.
        Singleton<AchieveController>::Reset();
        ui().ShowWindow<AchievementMenu>();
        menu = ui().FindWindow<AchievementMenu>();
        ASSERT_NE(menu, nullptr);
    }
    std::vector<AchievementInfoUnit*> units() const {
        std::vector<AchievementInfoUnit*> out;
        // A child of another type would become a null entry, so the size still counts every child.
        // The names helper relies on there being none.
        for (auto& c : menu->childComponents()) out.push_back(dynamic_cast<AchievementInfoUnit*>(c.get()));
        return out;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto* u : units()) out.push_back(u->m_textName->text);
        return out;
    }
    double contentHeight() const { return menu->m_itemAchievementsContent->sizeDelta().y; }
    AchievementMenu* menu = nullptr;
};

TEST_F(AchievementListTest, TwoColumnsRowsApartAndTheContentHeight) {
    // Moving Hero_I to type 4 gives that category three entries, an odd number that leaves the
    // second row half filled. The controller is reset afterwards to read the changed type.
    GameDatabase::m_levelDataConnection()->exec("UPDATE Achievements SET Type = 4 WHERE Name = 'Hero_I'");
    Singleton<AchieveController>::Reset();
    menu->ShowAchievementObjects(4);
    const auto u = units();
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(names(), (std::vector<std::string>{"英雄之心", "急性子", "旅途的开始"}));
    EXPECT_EQ(u[0]->instance()->localPosition(), (engine::Vec3{-300, -110, 0}));
    EXPECT_EQ(u[1]->instance()->localPosition(), (engine::Vec3{300, -110, 0}));
    EXPECT_EQ(u[2]->instance()->localPosition(), (engine::Vec3{-300, -330, 0}));
    EXPECT_EQ(contentHeight(), 950);

    menu->ShowAchievementObjects(1);  // twelve: six rows
    EXPECT_EQ(units().size(), 12u);
    // Rows are 220 apart starting at -110, so the sixth is at -110 - 5 * 220 = -1210. The twelfth
    // entry is in the right column, at x 300.
    EXPECT_EQ(units()[11]->instance()->localPosition(), (engine::Vec3{300, -1210, 0}));
    // Six rows of 220 and another 110 make 1430. Two rows, or none at all, leave the height at
    // 950.
    EXPECT_EQ(contentHeight(), 1430);
    menu->ShowAchievementObjects(2);  // nothing shipped
    EXPECT_TRUE(units().empty());
    EXPECT_EQ(contentHeight(), 950);
}

TEST_F(AchievementListTest, TheTogglesListTheirCategories) {
    ASSERT_TRUE(menu->m_toggleFight->isOn());
    EXPECT_EQ(units().size(), 12u);
    EXPECT_EQ(units()[0]->m_textInfo->text, "己方随从累计受到100点随从伤害[0/100]");
    EXPECT_FALSE(units()[0]->m_itemIsFinish->activeSelf());
    struct Case {
        engine::Toggle* toggle;
        const char* word;
        std::vector<std::string> first;
    };
    const Case cases[] = {
        {menu->m_toggleCollection,
         "collection",
         {"收藏家 I", "收藏家 II", "收藏家 III", "收藏家 IV", "英雄之心"}},
        {menu->m_toggleOther, "other", {"急性子", "旅途的开始"}},
        {menu->m_toggleTravel, "travel", {}},
        {menu->m_toggleFight, "fight", {"坚韧 I", "坚韧 II"}},
    };
    // The fight toggle is on at the start and comes last in the table, so each tap switches to a
    // toggle that is off, and the check after the loop finds fight on again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Drops the lines of the previous tap, so the word found below was logged by this one.
        clearLogs();
        tap(c.toggle);
        EXPECT_TRUE(c.toggle->isOn());
        EXPECT_TRUE(logged(c.word));
        auto n = names();
        // A case may name only the first entries: fight lists twelve and two are compared. A list
        // shorter than expected is not padded, so it fails.
        n.resize(std::min(n.size(), c.first.size()));
        EXPECT_EQ(n, c.first);
    }
    // Tapping the toggle that is on turns nothing off and lists nothing anew.
    clearLogs();
    tap(menu->m_toggleFight);
    EXPECT_TRUE(menu->m_toggleFight->isOn());
    EXPECT_FALSE(logged("fight"));
}

TEST_F(AchievementListTest, ProgressMadeSinceTheListWasMadeShowsAtTheNextShowing) {
    ui().HideWindow<AchievementMenu>();
    // Counted while the menu is hidden: 150 completes the first entry at 100 and leaves the second
    // at 150 of 500.
    fire(Game::MyMinorDamagedByMinor, 150);
    eng->runFrames(1);
    ui().ShowWindow<AchievementMenu>();
    // The entries are fetched after the second showing, so no pointer from the first one is used.
    const auto u = units();
    ASSERT_EQ(u.size(), 12u);
    EXPECT_EQ(u[0]->m_textInfo->text, "己方随从累计受到100点随从伤害[100/100]");
    EXPECT_TRUE(u[0]->m_itemIsFinish->activeSelf());
    EXPECT_EQ(u[0]->m_textTime->text, kToday);
    EXPECT_EQ(u[1]->m_textInfo->text, "己方随从累计受到500点随从伤害[150/500]");
    EXPECT_FALSE(u[1]->m_itemIsFinish->activeSelf());
}

}  // namespace
}  // namespace menustest
