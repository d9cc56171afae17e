/*
 * Checks the plain data records by themselves, with no fixture and no database calls: change
 * listeners and sorting of cards, the order of terrains, the text form of decks, and copy limits.
 * Deck text is the most delicate part, because getDeck and GetDeckType read the same string
 * separately and setDeck writes it back in a fixed form.
 */
#include <gtest/gtest.h>

#include "data/DeckMinorInfo.h"
#include "data/EnvRecords.h"
#include "data/MinorData.h"
#include "data/PlayerRecords.h"

TEST(MinorDataTest, ShownValuesRunEveryListenerAfterStoring) {
    MinorData m;
    int seen = 0, second = 0;
    m.AddValueChangeTrigger([&] { seen = m.Power(); });
    m.AddValueChangeTrigger([&] { ++second; });
    m.setPower(7);
    // The listener reads the power through m, so 7 proves that the value is stored before the
    // listeners run.
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(second, 1);
    m.setName("The_Yue");
    m.setLevel(3);
    // Name and level change without a notice. The display name, health, cooldown and description
    // below each give one, so the count goes from 1 to 5.
    EXPECT_EQ(second, 1);
    m.setDisplay("月");
    m.setHealth(1);
    m.setCooldown(2);
    m.setDescription("x");
    EXPECT_EQ(second, 5);
}

TEST(MinorDataTest, RemovedListenerStopsAndCloneHasItsOwnList) {
    MinorData m;
    int calls = 0;
    int t = m.AddValueChangeTrigger([&] { ++calls; });
    m.setName("I_ShiXiMuShi");
    m.setRare(1);
    auto c = m.clone();
    EXPECT_EQ(calls, 0);
    c->setPower(4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(c->Name(), "I_ShiXiMuShi");
    EXPECT_EQ(c->Rare(), 1);
    // The clone has a listener of its own, not the one added to m: setting its power leaves calls
    // at 0, while the copied name and rarity are kept.
    EXPECT_EQ(c->listenerCount(), 1u);
    m.RemoveValueChangeTrigger(t);
    m.setPower(1);
    EXPECT_EQ(calls, 0);
}

TEST(MinorDataTest, OrderIsLevelThenGroupThenName) {
    auto make = [](int level, int group, std::string name) {
        auto m = std::make_shared<MinorData>();
        m->setLevel(level);
        m->setInGroup(group);
        m->setName(std::move(name));
        return m;
    };
    std::vector<MinorDataPtr> v{make(2, 1, "b"), make(1, 5, "z"), make(2, 1, "a"), make(2, 0, "c")};
    sortMinors(v);
    std::vector<std::string> names;
    for (auto& m : v) names.push_back(m->Name());
    // Level decides first, so "z" leads with level 1. Among the level 2 cards, "c" has the lowest
    // group, and "a" and "b" share a group and fall back to the name.
    EXPECT_EQ(names, (std::vector<std::string>{"z", "c", "a", "b"}));
}

TEST(SmallEnvTest, OrderIsGroupThenName) {
    SmallEnv a{0, "B", "", "", 1}, b{1, "A", "", "", 2}, c{2, "A", "", "", 1};
    EXPECT_TRUE(c < a);
    EXPECT_TRUE(a < b);
    EXPECT_EQ(a.CompareTo(a), 0);
}

TEST(DeckTextTest, ReadsAndWritesTheText) {
    struct Case {
        std::optional<std::string> text;
        std::map<int, int> deck;
        int type;
        std::string written;
    };
    // Entries have the form id:count+. Writing sorts by id, ends each entry with '+' and skips
    // empty pieces. Id -1 holds the deck type, not a card: "-1:5+3:1+" gives type 5 and one card,
    // and setDeck then writes "3:1+" without the type.
    const Case cases[] = {
        {"3:2+12:1+", {{3, 2}, {12, 1}}, -1, "3:2+12:1+"},
        {"12:1+3:2+", {{3, 2}, {12, 1}}, -1, "3:2+12:1+"},
        {"", {}, -1, ""},
        {std::nullopt, {}, -1, ""},
        {"-1:5+3:1+", {{3, 1}}, 5, "3:1+"},
        {"3:1++4:2", {{3, 1}, {4, 2}}, -1, "3:1+4:2+"},
    };
    for (const auto& c : cases) {
        Decks d;
        d.Deckinfo = c.text;
        EXPECT_EQ(d.getDeck(), c.deck) << c.text.value_or("(null)");
        EXPECT_EQ(d.GetDeckType(), c.type);
        d.setDeck(d.getDeck());
        EXPECT_EQ(d.Deckinfo, c.written);
    }
}

TEST(DeckTextTest, MalformedTextFails) {
    // A card listed twice, as in "3:1+3:2+", is an error as well; the counts are neither added nor
    // overwritten.
    for (const char* bad : {"3+", "a:1+", "3:x+", "3:1+3:2+", ":1+", "3:+"}) {
        Decks d;
        d.Deckinfo = bad;
        EXPECT_THROW(d.getDeck(), sqlite::Error) << bad;
    }
}

TEST(DeckTextTest, TheCardsSkipATypeEntryBeforeReadingItsCount) {
    Decks d;
    d.Deckinfo = "-1:x+3:1+";
    // getDeck passes over the -1 entry without parsing "x". Only GetDeckType reads that value, so
    // only it throws.
    EXPECT_EQ(d.getDeck(), (std::map<int, int>{{3, 1}}));
    EXPECT_THROW(d.GetDeckType(), sqlite::Error);
}

TEST(DeckTextTest, NewDeckDefaults) {
    Decks d;
    EXPECT_EQ(d.DeckSize, 24);
    EXPECT_EQ(d.user_id, 41);
    EXPECT_EQ(d.ID, 0);
    EXPECT_FALSE(d.Deckinfo.has_value());
}

TEST(DeckMinorInfoTest, CopyLimitByRarity) {
    // Rarities outside 1 to 4 allow no copies. The amounts 4 and 1 are stored as given, even where
    // they exceed the limit.
    const std::pair<int, int> cases[] = {{1, 3}, {2, 2}, {3, 2}, {4, 1}, {0, 0}, {5, 0}};
    for (auto [rare, max] : cases) {
        auto m = std::make_shared<MinorData>();
        m->setRare(rare);
        DeckMinorInfo info(m, 4, 1);
        EXPECT_EQ(info.m_maxuseamount, max) << rare;
        EXPECT_EQ(info.m_amount, 4);
        EXPECT_EQ(info.m_useamount, 1);
    }
}
