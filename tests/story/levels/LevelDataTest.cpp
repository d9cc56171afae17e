// The level files: every shipped one parses and names only what exists (cards, rows, terrain,
// windows), and a file that breaks the format is refused with the place of the fault.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "engine/Registry.h"
#include "server/CardRegistry.h"
#include "server/SmallEnvironment.h"
#include "server/ai/AIEnemy.h"
#include "server/terrain/TerrainRegistry.h"
#include "story/levels/LevelData.h"
#include "story/levels/StoryLevel.h"
#include "story/levels/StoryLevels.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The first test walks this table and resolves the names in each level file against the component,
// card and terrain registries and the database. The second merges one fault at a time into
// Level1_1 and expects the parser to refuse it. Both read files through readShipped. A level file
// added or removed without the same change here fails the folder comparison.
const char* const kLevels[] = {"Level1_1", "Level1_2", "Level1_3", "Level1_4", "Level1_5",
                               "Level1_6", "Level2_1", "Level2_2", "Level2_3", "Level2_4",
                               "Level2_5", "Level2_6", "Level2_7", "Level2_8", "Level3_1"};

// Returns the raw JSON, not yet through parseLevelData, so a caller can alter it first. A file
// that can't be opened makes json::parse throw.
json readShipped(const std::string& level) {
    std::ifstream in(fs::path(QUORVANE_ASSETS_DIR) / "Story" / (level + ".json"));
    return json::parse(in);
}

TEST(LevelContent, EveryShippedLevelFileParsesAndNamesWhatExists) {
    TempDataFolder data;
    registerStoryLevels();
    auto cards = server::CardRegistry::game();
    auto terrain = server::TerrainRegistry::game();
    std::set<std::string> files;
    // The stem drops the extension, so Level1_1.json counts as Level1_1. Comparing whole sets
    // catches a missing file as well as an extra one.
    for (const auto& f : fs::directory_iterator(fs::path(QUORVANE_ASSETS_DIR) / "Story"))
        files.insert(f.path().stem().string());
    EXPECT_EQ(files, std::set<std::string>(std::begin(kLevels), std::end(kLevels)));

    for (const char* name : kLevels) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(engine::components().has(name));
        LevelData d;
        // d is declared outside the macro because the rest of the loop uses it. A throw here ends
        // the whole test, so later levels go unchecked.
        ASSERT_NO_THROW(d = parseLevelData(readShipped(name), name));
        // The opponent record builds (its classes exist, each once) and its hero has a card row.
        std::unique_ptr<server::AIEnemy> enemy;
        ASSERT_NO_THROW({
            enemy = std::make_unique<server::AIEnemy>(d.opponent.hero, d.opponent.life);
            for (auto& [c, n] : d.opponent.cards) enemy->addMinors(c, n);
        });
        EXPECT_NE(GameDatabase::LoadMinor(enemy->getUserId()), nullptr);
        // Index 5 is the chapter digit: '1' in "Level1_4", '2' in "Level2_1". The equality works
        // both ways: chapter 1 must have a deck and other chapters must not.
        EXPECT_EQ(d.deck.has_value(), name[5] == '1') << "a fixed deck is chapter 1's";
        if (d.deck) {
            for (auto& c : *d.deck) EXPECT_TRUE(cards->contains(c)) << c;
        }
        for (auto& op : d.setup) {
            if (op.kind == LevelData::SetupOp::Terrain) {
                // Level files name a terrain without its prefix, so FireLand is looked up as
                // SE_FireLand.
                EXPECT_NE(terrain->create("SE_" + op.name), nullptr) << op.name;
            }
            if (op.kind == LevelData::SetupOp::Hero || op.kind == LevelData::SetupOp::Escort) {
                EXPECT_TRUE(cards->contains(op.name)) << op.name;
            }
        }
        // The four scripts share one operation type, and a dialogue's text must be the name of a
        // card row.
        for (auto* list : {&d.battle, &d.win, &d.lose, &d.tour}) {
            for (auto& op : *list) {
                if (op.kind == LevelData::OverlayOp::ShowDialogue) {
                    EXPECT_NE(GameDatabase::LoadMinor(op.text), nullptr) << op.text;
                }
            }
        }
        ASSERT_TRUE(d.reward.has_value());
        // An empty unlock is allowed, since a reward may carry a flag instead; RewardBoth below
        // covers a file with both.
        if (!d.reward->unlock.empty()) {
            EXPECT_NO_THROW(GameDatabase::LoadLevel(d.reward->unlock));
        }
        if (!d.reward->chapter.empty()) {
            EXPECT_TRUE(GameDatabase::LoadChapter(d.reward->chapter).has_value());
        }
        for (int id : d.reward->cards) EXPECT_NE(GameDatabase::LoadMinor(id), nullptr) << id;
        if (d.reward->hero) {
            EXPECT_NE(GameDatabase::LoadMinor(d.reward->hero), nullptr);
            // The game's end is reached and the reward paid from the win lines.
        }
        // Counts operations at the top level of each script; each matching comparison adds 1.
        int ends = 0, rewards = 0;
        for (auto& op : d.battle) ends += op.kind == LevelData::OverlayOp::GameEnd;
        for (auto& op : d.win) rewards += op.kind == LevelData::OverlayOp::Reward;
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(rewards, 1);
        EXPECT_NO_THROW(GameDatabase::LoadLevel(name));  // the icon's row
    }
}

// One faulty level. The name also becomes the test's suffix, so it must be unique and use only
// letters, digits or underscores.
struct BadCase {
    const char* name;
    const char* patch;  // a JSON merge patch over a good level
    // Matched as a substring of the error text, so it need not be the full message.
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadCase's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedLevel : public ::testing::TestWithParam<BadCase> {};

TEST_P(RefusedLevel, IsRefusedWithThePlaceOfTheFault) {
    json good = readShipped("Level1_1");
    // A merge patch joins objects key by key, removes a key set to null and replaces arrays whole.
    // So {"opponent": {"life": 0}} keeps the other opponent keys, while a "story" patch swaps the
    // entire script.
    good.merge_patch(json::parse(GetParam().patch));
    try {
        parseLevelData(good, "Level1_1");
        // Reached only if parsing succeeds. An exception of another type passes the handler below
        // and also fails the test.
        FAIL() << "accepted";
    } catch (const LevelDataError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check.
        EXPECT_EQ(std::string(e.what()).rfind("Story/Level1_1", 0), 0u) << e.what();
    }
}

// Positions in messages count from 1 at each level of nesting: in NestedFault, "ifWon" is the
// second story entry and "say" the first inside it, giving #2 then #1.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedLevel,
    ::testing::Values(
        BadCase{"UnknownKey", R"({"stroy": []})", "unknown key \"stroy\""},
        BadCase{"NoOpponent", R"({"opponent": null})", "\"opponent\" is missing"},
        BadCase{"ZeroLife", R"({"opponent": {"life": 0}})", "opponent: the life is at least 1"},
        BadCase{"UnknownStoryOp", R"({"story": [["fight"], ["dance"]]})",
                "story #2 (\"dance\"): no such story operation"},
        BadCase{"BadPlace", R"({"story": [["fight"], ["enter", "The_Yue", "middle"]]})",
                "the place \"middle\""},
        BadCase{"TwoFights", R"({"story": [["fight"], ["fight"]]})", "exactly one \"fight\""},
        BadCase{"NestedFault", R"({"story": [["fight"], ["ifWon", [["say", "left"]]]]})",
                "#2 (\"ifWon\") #1 (\"say\"): takes 2"},
        BadCase{"BadPattern", R"({"battle": [["waitMessage", "type:roundEnd"]]})",
                "battle #1 (\"waitMessage\")"},
        BadCase{"BadEvent", R"({"battle": [["waitSystemEvent", "OnClick", "InformationCard"]]})",
                "the event \"OnClick\""},
        BadCase{"LightingArity", R"({"battle": [["lighting", 1, 2, 3]]})", "takes 4 argument(s)"},
        BadCase{"MainCloseTwo", R"({"battle": [["main", "close", "A", "B"]]})", "wrong number of targets"},
        BadCase{"SetupSide", R"({"pack": {"setup": [["life", "both", 3]]}})",
                "setup #1 (\"life\"): the side \"both\""},
        BadCase{"CellOutside", R"({"pack": {"setup": [["unlockCell", 4, 1]]}})", "cells are (1..3, 1..3)"},
        BadCase{"TextForNumber", R"({"pack": {"setup": [["coins", "player", "98"]]}})",
                "a whole number is expected"},
        BadCase{"RewardBoth", R"({"reward": {"flag": 3}})", "either \"unlock\" or \"flag\""},
        BadCase{"ClosingUnknown", R"({"closing": "MainMenu"})", "the closing \"MainMenu\""}),
    [](const ::testing::TestParamInfo<BadCase>& i) { return std::string(i.param.name); });

}  // namespace
