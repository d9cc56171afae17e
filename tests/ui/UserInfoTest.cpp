// The player info bar over a temporary copy of the shipped databases: both layers bind their
// controls, every display reads the economy's counters, and a destroyed bar hears nothing.

#include <thread>

#include "UiFixture.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "ui/system/EcoController.h"
#include "ui/system/UserInfo.h"

namespace uitest {
namespace {

using Events = EventCenter::USERINFO_EVENT;

class UserInfoTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GameDatabase::SetEco("coin", 200);
        GameDatabase::SetEco("level", 0);
        GameDatabase::SetEco("exp", 0);
        GameDatabase::SetEco("achievepoint", 7);
        Singleton<EcoController>::Reset();
    }
    EcoController& eco() { return EcoController::Instance(); }

    TempDataFolder data;
};

TEST_F(UserInfoTest, BothLayersBindEveryChildAndShowTheCounters) {
    for (int layer : {0, 2}) {
        SCOPED_TRACE(layer);
        clearLogs();
        ui().ShowWindow<UserInfo>(layer);
        auto* bar = ui().FindWindow<UserInfo>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->currentLayer(), layer);
        ASSERT_TRUE(bar->m_textCoin && bar->m_textAchieve && bar->m_sliderLevel && bar->m_textLevelUp &&
                    bar->m_textLevelNow);
        EXPECT_EQ(engineErrors(), 0);
        EXPECT_EQ(bar->m_textCoin->text, "200");
        EXPECT_EQ(bar->m_textAchieve->text, "7");
        EXPECT_EQ(bar->m_textLevelUp->text, "0/40");
        EXPECT_EQ(bar->m_textLevelNow->text, "LV.0");
        EXPECT_FALSE(bar->canEscape());
    }
}

TEST_F(UserInfoTest, FollowsTheEconomy) {
    ui().ShowWindow<UserInfo>(0);
    auto* bar = ui().FindWindow<UserInfo>();
    eco().ChangeExp(100);
    EXPECT_DOUBLE_EQ(bar->m_sliderLevel->value(), 10.0 / 60.0);
    EXPECT_EQ(bar->m_textLevelUp->text, "10/60");
    EXPECT_EQ(bar->m_textLevelNow->text, "LV.2");
    EXPECT_TRUE(eco().ChangeCoin(-50));
    EXPECT_EQ(bar->m_textCoin->text, "150");
    EXPECT_TRUE(eco().ChangeAchievePoint(3));
    EXPECT_EQ(bar->m_textAchieve->text, "10");

    // The displays read the counters, not the change the event carries.
    eco().setCoin(77);
    EventCenter::Instance().EventTrigger(Events::CoinChange, 1000);
    EXPECT_EQ(bar->m_textCoin->text, "77");

    // A change made on another thread shows from the next frame on.
    std::thread([&] { eco().ChangeCoin(23); }).join();
    EXPECT_EQ(bar->m_textCoin->text, "77");
    eng->runFrames(1);
    EXPECT_EQ(bar->m_textCoin->text, "100");
}

TEST_F(UserInfoTest, ADestroyedBarHearsNothing) {
    ui().ShowWindow<UserInfo>(0);
    auto* bar = ui().FindWindow<UserInfo>();
    ui().DestroyWindow<UserInfo>();
    EXPECT_EQ(bar->m_textCoin, nullptr);
    eng->runFrames(1);
    Loom::clearQueues();
    // From a worker thread a live listener would queue its refresh: nothing is queued, nothing breaks.
    std::thread([&] {
        eco().ChangeCoin(5);
        eco().ChangeExp(5);
        eco().ChangeAchievePoint(5);
    }).join();
    EXPECT_EQ(Loom::pendingCount(), 0u);
    eng->runFrames(1);
    EXPECT_EQ(engineErrors(), 0);
    // Shown again, a new bar reads the counters as they are now.
    ui().ShowWindow<UserInfo>(0);
    EXPECT_EQ(ui().FindWindow<UserInfo>()->m_textCoin->text, "205");
}

}  // namespace
}  // namespace uitest
