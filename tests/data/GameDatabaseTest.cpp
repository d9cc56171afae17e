/*
 * Exercises the static GameDatabase calls end to end: look-ups by id, name and type first, then
 * the operations that change the player's state. Tests of the fixture hold a TempDataFolder for as
 * long as they run, and the expected counts start from the content it provides. Changes are read
 * back through the loaders, and the ones that announce themselves are caught by listeners on
 * EventCenter. A recurring theme is how a miss is reported: as null or an empty result by some
 * calls, as sqlite::Error by others. The last test stands outside the fixture and closes FileMgr
 * before it calls anything.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <thread>

#include "core/EventCenter.h"
#include "core/Log.h"
#include "data/FileMgr.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"

namespace server {
// The type has no members, so its name is all that the templated LoadMinor can go by. The look-up
// must reach card 50, whose stored name carries no namespace prefix.
struct The_Yue {};
}  // namespace server

class GameDatabaseTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so this member exists before the first
    // query of a test body and is destroyed after the last one.
    TempDataFolder data;
};

TEST_F(GameDatabaseTest, CardLookups) {
    auto yue = GameDatabase::LoadMinor(50);
    ASSERT_TRUE(yue);
    EXPECT_EQ(yue->Name(), "The_Yue");
    EXPECT_EQ(GameDatabase::LoadMinor("The_Yue")->ChessID(), 50);
    EXPECT_EQ(GameDatabase::LoadMinor<server::The_Yue>()->ChessID(), 50);
    EXPECT_EQ(GameDatabase::LoadMinorType(49), "Lv1_5_HeiAnFengBao");

    // The same miss is reported in two ways: LoadMinor gives null for id 48, while LoadMinorType
    // throws for it. Callers of the first must test the pointer.
    EXPECT_EQ(GameDatabase::LoadMinor(48), nullptr);
    EXPECT_EQ(GameDatabase::LoadMinor("NoSuchCard"), nullptr);
    EXPECT_THROW(GameDatabase::LoadMinorType(48), sqlite::Error);

    EXPECT_EQ(GameDatabase::LoadMinors().size(), 71u);
    // Filtering by source must let no card of another source through. A source that no card has
    // gives an empty list, not an error.
    for (auto& m : GameDatabase::LoadMinors("Classic")) EXPECT_EQ(m->Source(), "Classic");
    EXPECT_TRUE(GameDatabase::LoadMinors("Nothing").empty());
}

TEST_F(GameDatabaseTest, GroupsSkillsAndTerrains) {
    EXPECT_EQ(GameDatabase::LoadGroup(1).Display, "清耀城");
    EXPECT_THROW(GameDatabase::LoadGroup(99), sqlite::Error);

    auto skill = GameDatabase::LoadSkill("I_ShiXiMuShi");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->UseTime, 5);
    // A name without a skill gives an empty result, whereas an unknown group or terrain id throws.
    EXPECT_FALSE(GameDatabase::LoadSkill("The_White"));
    EXPECT_FALSE(GameDatabase::LoadSoldCards().empty());

    // Id 0 is a real terrain, not a marker for "none". Id 37 equals the size of the whole list and
    // already fails.
    EXPECT_EQ(GameDatabase::LoadSmallEnv(0).Name, "SoulLand");
    EXPECT_THROW(GameDatabase::LoadSmallEnv(37), sqlite::Error);
    // Groups 1 to 6 each own at least one terrain. Group 7 gives an empty list instead of an
    // error, unlike the look-ups by a single id.
    for (int g = 1; g <= 6; ++g) {
        auto rows = GameDatabase::LoadSmallEnvUsingHugeEnv(g);
        EXPECT_FALSE(rows.empty()) << g;
        for (auto& e : rows) EXPECT_EQ(e.InGroup, g);
    }
    EXPECT_TRUE(GameDatabase::LoadSmallEnvUsingHugeEnv(7).empty());
    EXPECT_EQ(GameDatabase::LoadAllSmallEnv().size(), 37u);
    EXPECT_THROW(GameDatabase::LoadHugeEnv(99), sqlite::Error);
}

TEST_F(GameDatabaseTest, TwoThreadsOnOneConnectionReadWholeLists) {
    // What is checked is the locking, not the disk: without the syncs, a hundred commits stay quick.
    GameDatabase::m_playerDataConnection()->exec("PRAGMA synchronous = OFF");
    // Both threads add to this counter, so it has to be atomic. The threads only count failures,
    // and the one check on the total comes after the joins.
    std::atomic<int> bad{0};
    auto work = [&] {
        for (int i = 0; i < 50; ++i) {
            if (GameDatabase::LoadMinors().size() != 71u) ++bad;
            // The id runs from 1 to 40 for i = 0 to 39 and from 1 to 10 again for i = 40 to 49. A
            // null here means a read was disturbed, since those ids all exist.
            if (!GameDatabase::LoadMinor(1 + i % 40)) ++bad;
            // Reads and writes alternate on purpose: the lists above must stay whole while the
            // other thread is storing a gain.
            GameDatabase::gainCard(1);
        }
    };
    std::thread a(work), b(work);
    // Both joins must come before the results are read, and before the locals captured by
    // reference go away. Destroying a std::thread that is still joinable would end the process.
    a.join();
    b.join();
    EXPECT_EQ(bad.load(), 0);
    int owned = 0;
    for (auto& o : GameDatabase::LoadCards())
        if (o.cardID == 1) owned = o.amount;
    // The player starts with 3 copies of card 1, and two threads add 50 each. A lost update would
    // leave the amount below 103.
    EXPECT_EQ(owned, 3 + 100);
}

// --- operations on the player's file

namespace {

// Returns the amount in the first row found for the card, or 0 if there is none, so a card without
// a row and a row with amount 0 look the same. The list is loaded anew on each call, so the result
// reflects the latest stored state.
int owned(int cardID) {
    for (auto& o : GameDatabase::LoadCards())
        if (o.cardID == cardID) return o.amount;
    return 0;
}

// Counts rows, not copies: each comparison adds 1 or 0. It tells a second gain that raises the
// amount of a row from one that adds a second row.
size_t rowsOf(const std::vector<OwnMinors>& v, int cardID) {
    size_t n = 0;
    for (auto& o : v) n += o.cardID == cardID;
    return n;
}

// Records the argument of every firing of one event.
struct Heard {
    explicit Heard(int id) : id_(id) {
        // The stored lambda holds this, so the object must stay at its address while registered. A
        // copy or a move would leave the listener writing into the old object.
        EventCenter::Instance().AddEventListener<int>(
            id_, Delegate<int>::keyed(this, "heard", [this](int v) { values.push_back(v); }));
    }
    ~Heard() {
        // Removal has to match by the key, this and "heard", because the empty lambda here is
        // another callable than the registered one. The listener must go before values is
        // destroyed, or a later firing would write to a dead object.
        EventCenter::Instance().RemoveEventListener<int>(id_,
                                                         Delegate<int>::keyed(this, "heard", [](int) {}));
    }
    int id_;
    std::vector<int> values;
};

}  // namespace

TEST_F(GameDatabaseTest, LevelChapterEnvAndCommonUnlocks) {
    // The result tells whether this call changed anything: true the first time, false on repeats.
    // An unknown level throws instead of returning false.
    EXPECT_TRUE(GameDatabase::UnlockLevel("Level1_2"));
    EXPECT_FALSE(GameDatabase::UnlockLevel("Level1_2"));
    EXPECT_FALSE(GameDatabase::UnlockLevel("Level1_2"));
    EXPECT_THROW(GameDatabase::UnlockLevel("Level9_9"), sqlite::Error);
    EXPECT_THROW(GameDatabase::LoadLevel("Level9_9"), sqlite::Error);
    // The check takes a numeric id, so the name is first resolved through LoadLevel.
    EXPECT_TRUE(GameDatabase::checkLevelUnlocked(GameDatabase::LoadLevel("Level1_2").LevelID));
    EXPECT_FALSE(GameDatabase::checkLevelUnlocked(GameDatabase::LoadLevel("Level1_3").LevelID));

    // Loading an unknown chapter gives an empty result, but unlocking it throws. For levels, both
    // throw.
    EXPECT_FALSE(GameDatabase::LoadChapter("Chapter9"));
    EXPECT_THROW(GameDatabase::UnlockChpater("Chapter9"), sqlite::Error);
    EXPECT_FALSE(GameDatabase::checkChapterUnlocked(2));
    // This unlock returns nothing, so the repeat only has to pass without an error.
    GameDatabase::UnlockChpater("Chapter2");
    GameDatabase::UnlockChpater("Chapter2");
    EXPECT_TRUE(GameDatabase::checkChapterUnlocked(2));

    GameDatabase::UnlockEnv(11);
    GameDatabase::UnlockEnv(11);
    GameDatabase::UnlockEnv(0);
    auto envs = GameDatabase::ReturnAllUnlockEnv();
    // Three calls leave two rows, because 11 was unlocked twice. Row 0 holds 11 although 0 is the
    // smaller id, so the rows are not sorted by id.
    ASSERT_EQ(envs.size(), 2u);
    EXPECT_EQ(envs[0].UnlockedID, 11);
    EXPECT_TRUE(GameDatabase::checkEnvUnlocked(0));
    EXPECT_FALSE(GameDatabase::checkEnvUnlocked(12));

    // IsUnlockCommon is true before the unlock and false after it, so true means that the entry
    // can still be unlocked.
    EXPECT_TRUE(GameDatabase::IsUnlockCommon(3));
    EXPECT_TRUE(GameDatabase::UnlockCommon(3));
    EXPECT_FALSE(GameDatabase::UnlockCommon(3));
    EXPECT_FALSE(GameDatabase::IsUnlockCommon(3));
}

TEST_F(GameDatabaseTest, GainingCardsAndHeroesFiresEvents) {
    // Both listeners are registered before the first gain, so no event is missed. Their
    // destructors unregister them even if an ASSERT leaves the test early.
    Heard cards(EventCenter::USERINFO_EVENT::GetMinor), skills(EventCenter::USERINFO_EVENT::GetSkill);
    ASSERT_EQ(owned(8), 0);
    GameDatabase::gainCard(8);
    GameDatabase::gainCard(8);
    EXPECT_EQ(owned(8), 2);
    // The first gain creates the row and the second raises its amount: one row, two copies.
    EXPECT_EQ(rowsOf(GameDatabase::LoadCards(), 8), 1u);
    // Each event carries the id of the card, not its new amount, hence 8 twice.
    EXPECT_EQ(cards.values, (std::vector<int>{8, 8}));

    GameDatabase::UnlockUserCards(50);
    GameDatabase::UnlockUserCards(50);
    GameDatabase::UnlockUserCards(42);
    auto heroes = GameDatabase::LoadUserCards(1);
    ASSERT_EQ(heroes.size(), 3u);  // the starting hero, then 50 once and 42
    EXPECT_EQ(heroes[1].UnlockedID, 50);
    EXPECT_EQ(heroes[2].UnlockedID, 42);
    // Pages count from 1. A page past the three heroes is empty, while page 0 throws.
    EXPECT_TRUE(GameDatabase::LoadUserCards(2).empty());
    EXPECT_THROW(GameDatabase::LoadUserCards(0), sqlite::Error);
    // The event fires for the repeated unlock of 50 as well, although that call adds no row.
    EXPECT_EQ(skills.values, (std::vector<int>{50, 50, 42}));

    // The console's grant: one more copy of every collectible card, without events.
    cards.values.clear();
    // The snapshot has to be taken before the grant, as it is the base for the comparison below.
    auto before = GameDatabase::LoadCards();
    GameDatabase::TreatGainCard();
    for (auto& m : GameDatabase::LoadMinors()) {
        int had = 0;
        for (auto& o : before)
            if (o.cardID == m->ChessID()) had = o.amount;
        // A card with no row before the grant counts as 0, so an unowned "Classic" card must end
        // at 1. Cards of other sources must keep their amount.
        EXPECT_EQ(owned(m->ChessID()), had + (m->Source() == "Classic" ? 1 : 0)) << m->Name();
    }
    EXPECT_TRUE(cards.values.empty());
}

TEST_F(GameDatabaseTest, ListenerMayQueryTheDatabaseFromAnotherThread) {
    // The start value -1 tells a listener that never ran from one that read an amount of 0.
    int seen = -1;
    auto d = Delegate<int>::keyed(this, "requery", [&](int) {
        // A separate thread is needed here: with a recursive lock, a query from the thread that
        // runs gainCard would pass even while the lock is held.
        std::thread t([&] { seen = owned(9); });  // would wait for ever if the lock were still held
        t.join();
    });
    EventCenter::Instance().AddEventListener<int>(EventCenter::USERINFO_EVENT::GetMinor, d);
    GameDatabase::gainCard(9);
    // The delegate captures locals by reference, so it must be removed before the test returns.
    EventCenter::Instance().RemoveEventListener<int>(EventCenter::USERINFO_EVENT::GetMinor, d);
    // The listener has already run when gainCard returns, and it saw the new copy, so the gain is
    // stored before the event fires.
    EXPECT_EQ(seen, 1);
}

TEST_F(GameDatabaseTest, DecksSavePageAndDelete) {
    // Clears the decks that exist at the start, so that the counts and pages below depend only on
    // what this test saves.
    for (auto& d : GameDatabase::LoadDecks(-1)) GameDatabase::DeleteDeck(d.ID);
    EXPECT_TRUE(GameDatabase::LoadDecks(-1, 1).empty());
    EXPECT_THROW(GameDatabase::LoadDecks(-1, 2), sqlite::Error);

    std::vector<int> ids;
    for (int i = 1; i <= 11; ++i) {
        Decks d;
        d.Name = "deck " + std::to_string(i);
        d.setDeck({{1, i}});
        // With true, SaveDeck adds a new deck and writes the id it got back into d, which started
        // with 0.
        GameDatabase::SaveDeck(d, true);
        EXPECT_GT(d.ID, 0);
        ids.push_back(d.ID);
        if (i == 8) {
            // A page holds 8 decks. With exactly 8 stored, page 2 is empty but allowed, while with
            // none stored the same page threw above.
            EXPECT_TRUE(GameDatabase::LoadDecks(-1, 2).empty());
        }
    }
    auto page2 = GameDatabase::LoadDecks(-1, 2);
    ASSERT_EQ(page2.size(), 3u);
    EXPECT_EQ(page2[0].Name, "deck 9");
    EXPECT_EQ(page2[2].Name, "deck 11");
    EXPECT_EQ(GameDatabase::LoadDecks(-1, 1).size(), 8u);
    EXPECT_TRUE(GameDatabase::LoadDecks(5).empty());

    // Typed text goes in and out unchanged.
    Decks tricky = GameDatabase::LoadDeck(ids[0]);
    // The quotes would end a string literal if the name were pasted into the SQL text, so the name
    // must reach the database as a plain value.
    tricky.Name = "a'b\"c'); DROP TABLE Decks; --";
    tricky.user_id = 50;
    // With false, the deck with the same ID is overwritten, so the count stays at 11. The list for
    // -1 still includes this deck after its user_id became 50.
    GameDatabase::SaveDeck(tricky, false);
    Decks back = GameDatabase::LoadDeck(ids[0]);
    EXPECT_EQ(back.Name, tricky.Name);
    EXPECT_EQ(back.user_id, 50);
    EXPECT_EQ(back.getDeck(), (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(GameDatabase::LoadDecks(-1).size(), 11u);

    GameDatabase::DeleteDeck(ids[0]);
    // Deleting a deck that is already gone is no error, but loading it is.
    GameDatabase::DeleteDeck(ids[0]);
    EXPECT_THROW(GameDatabase::LoadDeck(ids[0]), sqlite::Error);
    EXPECT_EQ(GameDatabase::LoadDecks(-1).size(), 10u);
}

TEST_F(GameDatabaseTest, EconomyCounters) {
    GameDatabase::SetEco("coin", 30);
    // A change that would make the counter negative is refused whole: 30 - 50 returns false and
    // leaves 30. Going down to exactly 0 is allowed.
    EXPECT_FALSE(GameDatabase::changeEco("coin", -50));
    EXPECT_EQ(GameDatabase::LoadEco("coin"), 30);
    EXPECT_TRUE(GameDatabase::changeEco("coin", -30));
    EXPECT_EQ(GameDatabase::LoadEco("coin"), 0);
    EXPECT_TRUE(GameDatabase::changeEco("exp", 5));
    EXPECT_EQ(GameDatabase::LoadEco("exp"), 5);
    // A sum past the int maximum is refused, not wrapped to a negative count.
    GameDatabase::SetEco("coin", std::numeric_limits<int>::max() - 10);
    // The limit itself can be reached: from max - 10, adding 11 is refused and leaves the value as
    // it was, while adding 10 lands on max.
    EXPECT_FALSE(GameDatabase::changeEco("coin", 11));
    EXPECT_EQ(GameDatabase::LoadEco("coin"), std::numeric_limits<int>::max() - 10);
    EXPECT_TRUE(GameDatabase::changeEco("coin", 10));
    EXPECT_EQ(GameDatabase::LoadEco("coin"), std::numeric_limits<int>::max());
    // An unknown counter throws and is not created on first use.
    EXPECT_THROW(GameDatabase::LoadEco("gold"), sqlite::Error);
    EXPECT_THROW(GameDatabase::changeEco("gold", 1), sqlite::Error);
}

TEST_F(GameDatabaseTest, AchievementsSettingsAndKeys) {
    EXPECT_EQ(GameDatabase::LoadAchievement().size(), 19u);
    // The 19 achievements are defined from the start, but progress has no row until the first
    // update. Until then the look-up is empty and the unlock check throws.
    EXPECT_FALSE(GameDatabase::LoadAchieveDataByID(1));
    EXPECT_THROW(GameDatabase::checkAchievementUnlocked(1), sqlite::Error);
    GameDatabase::UpdateAchieveData({1, "", 40, 0, 0});
    // An update replaces the stored progress: Data1 ends at 60, not at 40 + 60, and there is still
    // one row.
    GameDatabase::UpdateAchieveData({1, "", 60, 0, 0});
    EXPECT_EQ(GameDatabase::LoadAchieveData().size(), 1u);
    EXPECT_EQ(GameDatabase::LoadAchieveDataByID(1)->Data1, 60);
    // Progress alone does not unlock an achievement; only UnlockAchievement does, and it stamps
    // the time.
    EXPECT_FALSE(GameDatabase::checkAchievementUnlocked(1));
    EXPECT_TRUE(GameDatabase::UnlockAchievement(1));
    EXPECT_FALSE(GameDatabase::UnlockAchievement(1));
    std::string time = GameDatabase::LoadAchieveDataByID(1)->Time;
    // Ten characters with '-' at index 4 fit a date of the form YYYY-MM-DD.
    EXPECT_EQ(time.size(), 10u);
    EXPECT_EQ(time[4], '-');
    EXPECT_TRUE(GameDatabase::checkAchievementUnlocked(1));

    EXPECT_EQ(GameDatabase::LoadSettingData().size(), 5u);
    GameDatabase::UpdateSettingData("Music", "0.5");
    GameDatabase::UpdateSettingData("Music", "0.25");
    auto settings = GameDatabase::LoadSettingData();
    // Updating an existing key changes its row, so the count stays at 5 and the last value wins.
    EXPECT_EQ(settings.size(), 5u);
    for (auto& s : settings) {
        if (s.Key == "Music") {
            EXPECT_EQ(s.Value, "0.25");
        }
    }

    EXPECT_FALSE(GameDatabase::ReturnBasicInformation("TravelSeed"));
    GameDatabase::SetBasicInformation("TravelSeed", "1234");
    EXPECT_EQ(GameDatabase::ReturnBasicInformation("TravelSeed"), "1234");

    // Throws away the lines logged so far, so that the count below covers only the three calls
    // that follow.
    LogSink::instance().drain();
    // The call itself records the login: only the first one returns true and logs the line.
    EXPECT_TRUE(GameDatabase::isFirstLogin());
    EXPECT_FALSE(GameDatabase::isFirstLogin());
    EXPECT_FALSE(GameDatabase::isFirstLogin());
    int lines = 0;
    for (auto& l : LogSink::instance().drain()) lines += l.text.find("First Login") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(GameDatabaseClosedTest, OperationsFailBeforeTheFilesAreOpen) {
    // Closing first makes the result independent of the tests that ran earlier in the same
    // process.
    FileMgr::Shutdown();
    EXPECT_THROW(GameDatabase::LoadMinor(1), sqlite::Error);
    EXPECT_THROW(GameDatabase::gainCard(1), sqlite::Error);
}
