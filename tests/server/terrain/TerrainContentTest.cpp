/*
 * Checks the terrain classes against the shipped rows, and the buffs those terrains hand out. The
 * first test goes from registry to database and back, then compares the two sets of ids, so a
 * class without a row or a row without a class fails. The second test collects the buffs of the
 * registered terrains, lends them one by one to a real card and inspects their texts and tags.
 */
#include <gtest/gtest.h>

#include <set>

#include "TerrainFixture.h"
#include "data/GameDatabase.h"
#include "server/ServerDeckPool.h"
#include "server/buffs/Buff.h"
#include "server/terrain/GrrenLakeBuff.h"
#include "server/terrain/server/SE_FireLand.h"

using namespace server;

class TerrainContentTest : public TerrainFixture {};

TEST_F(TerrainContentTest, EveryTerrainClassHasItsRowAndEveryRowItsClass) {
    auto registry = TerrainRegistry::game();
    std::set<int> ids;
    for (const std::string& cls : registry->names()) {
        SCOPED_TRACE(cls);
        std::unique_ptr<SmallEnvironment> t;
        ASSERT_NO_THROW(t = registry->create(cls));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->className(), cls);
        ids.insert(t->A_cardID());
        // The row of its id carries its name; the travel base shares the shelter's row.
        EXPECT_EQ("SE_" + t->getName(), cls == "SE_TravelBase" ? "SE_Shelter" : cls);
    }
    EXPECT_EQ(registry->names().size(), 38u);
    // 38 classes give only 37 ids because SE_TravelBase carries the shelter's id. 37 distinct ids
    // with 0 as the lowest and 36 as the highest leave no gap in the numbering.
    EXPECT_EQ(ids.size(), 37u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 36);
    EXPECT_EQ(server::SE_FireLand().A_cardID(), 22);

    std::set<int> rowIds;
    for (const SmallEnv& row : GameDatabase::LoadAllSmallEnv()) {
        SCOPED_TRACE(row.Name);
        EXPECT_TRUE(registry->contains("SE_" + row.Name));
        EXPECT_TRUE(rowIds.insert(row.EnvID).second) << "two rows with id " << row.EnvID;
        EXPECT_EQ(registry->create("SE_" + row.Name)->A_cardID(), row.EnvID);
    }
    EXPECT_EQ(rowIds, ids);
    for (int group = 1; group <= 6; ++group) EXPECT_FALSE(registry->rowsOfGroup(group).empty()) << group;
    // The terrain tutorial of level 1-4 calls the light mountain by its shown name.
    EXPECT_EQ(GameDatabase::LoadSmallEnv(11).Display, "光明山顶");
}

TEST_F(TerrainContentTest, TerrainBuffTextsAvoidTheProtocolsSeparatorsAndNamesAreListed) {
    const auto listed = effects_test::listedBuffNames();

    std::vector<std::unique_ptr<SmallEnvironment>> terrains;
    for (const std::string& cls : TerrainRegistry::game()->names())
        terrains.push_back(TerrainRegistry::game()->create(cls));
    // The registry does not list this second fire land, so the loop above misses it and its buff
    // is collected by hand.
    terrains.push_back(std::make_unique<server::SE_FireLand>());
    std::vector<std::shared_ptr<server::Buff>> all;
    for (auto& t : terrains) t->initBuff(all);
    all.push_back(std::make_shared<GrrenLakeBuff>());
    EXPECT_GE(all.size(), 30u);

    for (int health : {2, 5}) {  // some texts depend on the owner's health
        auto* card = place(true, 1, 1, 2, health);
        for (auto& sb : all) {
            auto* b = buffs::Buff::of(sb.get());
            ASSERT_NE(b, nullptr);
            b->setOwner(card);
            effects_test::expectSafeAndListed(*b, listed);
            // Every terrain buff is locked but the recovery's.
            if (b->name() != "RecoverEveryRound") {
                EXPECT_EQ(b->getTag(), BuffTag::Locked) << b->name();
            }
            // The buffs live on in the list while the card is destroyed after each pass, so they
            // must let go of it first.
            b->setOwner(nullptr);
        }
        g->minorPool->DestroySpecificCard(card);
    }
}
