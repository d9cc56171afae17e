// The player economy over a temporary copy of the shipped databases: levelling, the coin and
// achievement-point rules with their rows, the notice box, and calls from other threads.

#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "UiFixture.h"
#include "data/GameDatabase.h"
#include "data/Sqlite.h"
#include "data/TempDataFolder.h"
#include "engine/Ui.h"
#include "ui/ConfirmBox.h"
#include "ui/system/EcoController.h"

namespace uitest {
namespace {

using Events = EventCenter::USERINFO_EVENT;
constexpr int kMax = std::numeric_limits<int>::max();

class EcoControllerTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        for (int id : {Events::CoinChange, Events::ExpChange, Events::AchievePointChange})
            EventCenter::Instance().AddEventListener<int>(id, [this, id](int v) {
                std::lock_guard<std::mutex> lk(firedMutex);
                fired.push_back({id, v});
            });
    }
    // A fresh economy that reads the rows as they are now.
    EcoController& startWith(std::initializer_list<std::pair<const char*, int>> rows) {
        for (auto& [row, v] : rows) GameDatabase::SetEco(row, v);
        Singleton<EcoController>::Reset();
        return EcoController::Instance();
    }
    // The notice box's text while it shows.
    std::optional<std::string> box() {
        auto* b = ui().FindWindow<ConfirmBox>();
        if (!b || !b->IsShowing() || !b->m_textMessage) return std::nullopt;
        return b->m_textMessage->text;
    }

    TempDataFolder data;
    std::mutex firedMutex;  // gains fired from worker threads
    std::vector<std::pair<int, int>> fired;
};

TEST_F(EcoControllerTest, ExperienceLevelsUpWhileAboveTheCost) {
    struct Case {
        int level, exp, change;
        int wantLevel, wantExp, wantCost;
    };
    const Case cases[] = {
        {0, 0, 100, 2, 10, 60},  // 100 - 40 = 60 is above the next cost 50: 60 - 50 = 10
        {0, 0, 40, 0, 40, 40},   // equal to the cost: no level-up
        {0, 0, 41, 1, 1, 50},   {1, 0, 100, 2, 50, 60},  // the shipped rows
        {3, 65, 0, 3, 65, 70},                           // nothing gained, nothing to level
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.exp << " +" << c.change);
        auto& eco = startWith({{"level", c.level}, {"exp", c.exp}});
        fired.clear();
        eco.ChangeExp(c.change);
        EXPECT_EQ(eco.level(), c.wantLevel);
        EXPECT_EQ(eco.exp(), c.wantExp);
        EXPECT_EQ(eco.upgradecost(), c.wantCost);
        EXPECT_EQ(GameDatabase::LoadEco("level"), c.wantLevel);
        EXPECT_EQ(GameDatabase::LoadEco("exp"), c.wantExp);
        EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{Events::ExpChange, c.change}}));
    }
    // A very large gain levels many times without wrapping.
    auto& eco = startWith({{"level", 0}, {"exp", 0}});
    eco.ChangeExp(kMax);
    EXPECT_GT(eco.level(), 20000);
    EXPECT_GE(eco.exp(), 0);
    EXPECT_LE(eco.exp(), eco.upgradecost());
}

TEST_F(EcoControllerTest, CoinAndAchievementPointChanges) {
    struct Case {
        const char* name;
        const char* row;
        int start;
        std::optional<int> rowBehind;  // the row set to this behind the counter's back
        int change;
        bool ok;
        std::optional<std::string> box;
    };
    const Case cases[] = {
        {"spend more than owned", "coin", 100, {}, -150, false, "您的金币不足噢！\n需要: 150  拥有: 100"},
        {"spend all", "coin", 100, {}, -100, true, {}},
        {"zero", "coin", 100, {}, 0, true, {}},
        {"gain", "coin", 100, {}, 250, true, {}},
        {"row holds less than the counter", "coin", 200, 50, -100, false, {}},
        {"gain past the int maximum", "coin", kMax - 5, {}, 10, false, {}},
        {"gain up to the int maximum", "coin", kMax - 5, {}, 5, true, {}},
        {"the largest spend",
         "coin",
         3,
         {},
         std::numeric_limits<int>::min(),
         false,
         "您的金币不足噢！\n需要: 2147483648  拥有: 3"},
        {"points below zero", "achievepoint", 10, {}, -11, false, {}},
        {"points to zero", "achievepoint", 10, {}, -10, true, {}},
        {"points gained", "achievepoint", 10, {}, 30, true, {}},
        {"point row holds less", "achievepoint", 10, 2, -5, false, {}},
        {"points past the int maximum", "achievepoint", kMax, {}, 1, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool coin = std::string(c.row) == "coin";
        auto& eco = startWith({{c.row, c.start}});
        if (c.rowBehind) GameDatabase::SetEco(c.row, *c.rowBehind);
        const int rowBefore = GameDatabase::LoadEco(c.row);
        fired.clear();
        ui().HideAll();
        const bool ok = coin ? eco.ChangeCoin(c.change) : eco.ChangeAchievePoint(c.change);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(coin ? eco.coin() : eco.achievepoint(), c.ok ? c.start + c.change : c.start);
        EXPECT_EQ(GameDatabase::LoadEco(c.row), c.ok ? rowBefore + c.change : rowBefore);
        const int event = coin ? Events::CoinChange : Events::AchievePointChange;
        using Fired = std::vector<std::pair<int, int>>;
        const Fired want = c.ok ? Fired{{event, c.change}} : Fired{};
        EXPECT_EQ(fired, want);
        EXPECT_EQ(box(), c.box);
    }
}

TEST_F(EcoControllerTest, AMissingRowStopsCreation) {
    {
        sqlite::Connection db(data.path() + "/playerdata.db", sqlite::OpenMode::ReadWrite);
        db.exec("DELETE FROM Economy WHERE type = 'achievepoint'");
    }
    EXPECT_THROW(Singleton<EcoController>::Reset(), sqlite::Error);
}

TEST_F(EcoControllerTest, CallsFromOtherThreads) {
    auto& eco = startWith({{"coin", 0}});
    // Gains from four threads: every one counted, in the counter and in the row.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) EXPECT_TRUE(eco.ChangeCoin(1));
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(eco.coin(), 200);
    EXPECT_EQ(GameDatabase::LoadEco("coin"), 200);
    // A refused spend off the main thread puts the notice box up on the main thread, at the next frame.
    std::thread([&] { EXPECT_FALSE(eco.ChangeCoin(-500)); }).join();
    EXPECT_EQ(box(), std::nullopt);
    eng->runFrames(1);
    EXPECT_EQ(box(), "您的金币不足噢！\n需要: 500  拥有: 200");
    EXPECT_FALSE(logged("can only be called in main thread"));
}

}  // namespace
}  // namespace uitest
