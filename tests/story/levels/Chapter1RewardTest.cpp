// The first-clear rewards of chapter 1, paid by the shipped level files' reward step on a fresh
// database, in the order a player clears the levels: what each unlocks, the cards and hero it gives, the
// coins and experience, the level-finish event and the reward window; and a second clear of each.

#include <map>
#include <string>
#include <vector>

#include "ShippedLevels.h"
#include "StoryFixture.h"
#include "core/EventCenter.h"
#include "core/Singleton.h"
#include "data/GameDatabase.h"
#include "menus/common/GetObject.h"
#include "story/levels/StoryLevel.h"
#include "ui/system/EcoController.h"

namespace storytest {
namespace {

struct Reward {
    const char* level;
    const char* unlocks;
    const char* chapter;        // a chapter unlocked too, or none
    std::map<int, int> copies;  // card id -> copies given
    int hero;                   // the hero unlocked, or 0
};

const Reward kChapter1[] = {
    {"Level1_1", "Level1_2", nullptr, {{50, 1}}, 50},
    {"Level1_2", "Level1_3", nullptr, {{2, 2}, {6, 1}, {42, 1}}, 42},
    {"Level1_3", "Level1_4", nullptr, {{1, 2}}, 0},
    {"Level1_4", "Level1_5", nullptr, {{4, 2}}, 0},
    {"Level1_5", "Level1_6", nullptr, {{8, 1}}, 0},
    {"Level1_6", "Level2_1", "Chapter2", {{56, 1}}, 0},
};

struct Chapter1Reward : StoryTest {
    void SetUp() override {
        StoryTest::SetUp();
        Singleton<EcoController>::Reset();
        EcoController::Instance();
        ui().InitWindow<GetObject>();  // collects the gains from here on, as from start-up
        auto& bus = EventCenter::Instance();
        bus.AddEventListener<int>(EventCenter::USERINFO_EVENT::ExpChange,
                                  [this](int change) { exp += change; });
        bus.AddEventListener<std::string>(EventCenter::USERINFO_EVENT::FinishLevel,
                                          [this](std::string l) { finished.push_back(l); });
    }
    void TearDown() override {
        Singleton<EcoController>::Reset();
        StoryTest::TearDown();
    }
    std::map<int, int> owned() {
        std::map<int, int> out;
        for (const auto& c : GameDatabase::LoadCards()) out[c.cardID] = c.amount;
        return out;
    }
    int heroes() { return static_cast<int>(GameDatabase::LoadUserCards(1).size()); }
    bool levelOpen(const char* name) {
        return GameDatabase::checkLevelUnlocked(GameDatabase::LoadLevel(name).LevelID);
    }
    bool chapter2Open() {
        return GameDatabase::checkChapterUnlocked(GameDatabase::LoadChapter("Chapter2")->ID);
    }
    GetObject* rewards() { return ui().FindWindow<GetObject>(); }
    // The player taps through the reward window, one gain a tap, until it has gone.
    bool dismissRewards() {
        int taps = 0;
        while (rewards()->IsShowing() && taps < 20) {
            eng->runFixedSteps(40);  // each gain plays in before it takes a tap
            clickNode(rewards()->instance()->find("m_btnContinue"));
            ++taps;
        }
        eng->runFixedSteps(40);
        return !rewards()->IsShowing();
    }

    int exp = 0;
    std::vector<std::string> finished;
};

TEST_F(Chapter1Reward, EachFirstClearPaysItsRewardOnceAndOnlyLevel1_1PaysAReplay) {
    ASSERT_FALSE(chapter2Open());
    for (const Reward& r : kChapter1) {
        SCOPED_TRACE(r.level);
        const LevelData d = *shipped::level(r.level);
        ASSERT_FALSE(levelOpen(r.unlocks));
        const auto cardsBefore = owned();
        const int coinsBefore = GameDatabase::LoadEco("coin"), heroesBefore = heroes(), expBefore = exp;
        finished.clear();

        StoryLevel::payReward(d);
        EXPECT_TRUE(levelOpen(r.unlocks));
        EXPECT_EQ(chapter2Open(), r.chapter != nullptr);  // with the last level only
        const auto cardsAfter = owned();
        auto cards = cardsAfter;
        for (auto& [id, n] : cardsBefore) cards[id] -= n;
        std::erase_if(cards, [](const auto& c) { return c.second == 0; });
        EXPECT_EQ(cards, r.copies);
        EXPECT_EQ(heroes() - heroesBefore, r.hero ? 1 : 0);
        if (r.hero) {
            EXPECT_TRUE(GameDatabase::checkUserUnlocked(r.hero));
        }
        EXPECT_EQ(GameDatabase::LoadEco("coin") - coinsBefore, 100);
        EXPECT_EQ(exp - expBefore, 100);
        EXPECT_EQ(finished, std::string(r.level) == "Level1_1" ? std::vector<std::string>{"Level1_1"}
                                                               : std::vector<std::string>{});
        int gains = 1 + (r.hero ? 1 : 0);  // the coins, the hero's skill
        for (auto& [id, n] : r.copies) gains += n;
        ASSERT_TRUE(rewards()->IsShowing());
        eng->runFrames(1);
        EXPECT_EQ(rewards()->number(), gains);
        ASSERT_TRUE(dismissRewards());

        // A second clear: nothing, but Level1_1's 20 experience, and no window.
        StoryLevel::payReward(d);
        EXPECT_EQ(owned(), cardsAfter);
        EXPECT_EQ(GameDatabase::LoadEco("coin") - coinsBefore, 100);
        EXPECT_EQ(exp - expBefore, std::string(r.level) == "Level1_1" ? 120 : 100);
        EXPECT_EQ(heroes() - heroesBefore, r.hero ? 1 : 0);
        EXPECT_FALSE(rewards()->IsShowing());
        EXPECT_LE(finished.size(), 1u);
    }
}

}  // namespace
}  // namespace storytest
