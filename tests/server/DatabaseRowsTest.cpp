/*
 * Runs server cards on rows of the shipped card table instead of numbers made up for a test. One
 * test compares a single card with its row, value by value; the other plays a whole match on such
 * cards. In both, TempDataFolder is set up before a row is read and lives until the end.
 */
#include <gtest/gtest.h>

#include "MatchHarness.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "server/CardRegistry.h"
#include "server/CardRows.h"

namespace {

// A card that only fights, reading the numbers of the shipped row with that id.
template <int ID>
class RowCard : public server::Minor {
  public:
    // The id selects the row that loadNumbers copies from, so one template covers any card.
    int A_cardID() const override { return ID; }
    void C_useSkill() override {}
};

TEST(DatabaseRows, CardNumbersComeFromTheShippedCardTable) {
    TempDataFolder data;
    auto rows = server::databaseCardRows();
    RowCard<1> card;
    card.loadNumbers(*rows);
    auto row = GameDatabase::LoadMinor(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(card.getcurrentPower(), row->Power());
    EXPECT_EQ(card.getMaxHealth(), row->Health());
    EXPECT_EQ(card.getcooldownCount(), row->Cooldown());
    EXPECT_EQ(card.getLevel(), row->Level());
    EXPECT_EQ(card.getGroup(), row->InGroup());
    EXPECT_EQ(card.getSkillType(), row->SkillType());
    EXPECT_EQ(card.getGroupDisplay(), GameDatabase::LoadGroup(row->InGroup()).Display);
    // No row has this id: loading throws instead of leaving the card with default numbers.
    RowCard<98765> missing;
    EXPECT_THROW(missing.loadNumbers(*rows), std::runtime_error);
}

TEST(DatabaseRows, AWholeMatchRunsOnShippedRows) {
    TempDataFolder data;
    auto registry = std::make_shared<server::CardRegistry>();
    // Ties each card name to a class with its row id; the decks below use these names.
    registry->add<RowCard<1>>("I_ShiXiMuShi")
        .add<RowCard<4>>("II_GuangMingZhuiSuiZhe")
        .add<RowCard<6>>("III_ZhengYiDiaoXiang");
    harness::Options o;
    o.cards = registry;
    o.rows = server::databaseCardRows();
    // Two names repeated 8 times make 16 cards, against 12 on the other side.
    o.deck1 = harness::repeat({"III_ZhengYiDiaoXiang", "II_GuangMingZhuiSuiZhe"}, 8);
    o.deck2 = harness::repeat({"I_ShiXiMuShi"}, 12);
    harness::MatchHarness h(o);
    for (auto* c : {h.c1.get(), h.c2.get()}) {
        // These lookups by name read the same table as the server's cards, so both work with the
        // same level and health.
        c->levelOf = [](const std::string& n) { return GameDatabase::LoadMinor(n)->Level(); };
        c->healthOf = [](const std::string& n) { return GameDatabase::LoadMinor(n)->Health(); };
    }
    h.start();
    ASSERT_TRUE(h.playToEnd());
    EXPECT_FALSE(h.clock->overran());
    // The game is destroyed after one side closes and a further run handles it.
    h.closeFrom(true);
    h.run();
    EXPECT_TRUE(h.game->isDestroyed());
}

}  // namespace
