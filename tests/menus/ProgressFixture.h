#pragma once
// The fixture of the shop, lottery and achievement tests: the battle display's fixture (shipped
// databases in a fresh data folder, the UI's singletons afresh), the reward window made as start-up
// makes it, a wall clock set to a chosen local time, and taps on nodes through the event system.

#include <ctime>
#include <string>

#include "../client/ClientFixture.h"
#include "data/GameDatabase.h"
#include "engine/LocalTime.h"
#include "engine/Ui.h"
#include "menus/common/GetObject.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"
#include "ui/system/EcoController.h"

namespace menustest {

class ProgressTest : public clienttest::ClientTest {
  protected:
    void SetUp() override {
        clienttest::ClientTest::SetUp();
        setLocalTime(2026, 3, 14, 9, 30);
        Singleton<EcoController>::Reset();
        rewards = ui().InitWindow<GetObject>();
    }
    void TearDown() override {
        engine::setWallClock(nullptr);
        clienttest::ClientTest::TearDown();
    }

    // The wall clock stands at this local time.
    static void setLocalTime(int year, int month, int day, int hour, int minute) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_isdst = -1;
        const auto t = std::chrono::system_clock::from_time_t(std::mktime(&tm));
        engine::setWallClock([t] { return t; });
    }

    static engine::Vec2 centreOf(const engine::Node* n) {
        const engine::Rect r = n->worldRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Press and release over the node, one frame each.
    void tap(const engine::Node* n) {
        ASSERT_NE(n, nullptr);
        click(centreOf(n));
    }
    template <class C>
    void tap(const C* c) {
        ASSERT_NE(c, nullptr);
        tap(c->node());
    }
    // Frames until the transition curtain has closed, run its action and opened again.
    bool curtainDone() {
        auto* door = ui().FindWindow<TransitionDoor>();
        return pumpUntil([&] { return !door || !door->busy(); }, 2000);
    }
    bool showing(const UIWindow* w) const { return w && w->IsShowing(); }

    static int coins() { return EcoController::Instance().coin(); }
    static void setCoins(int n) {
        GameDatabase::SetEco("coin", n);
        Singleton<EcoController>::Reset();
    }
    static int owned(int cardId) {
        for (const OwnMinors& o : GameDatabase::LoadCards())
            if (o.cardID == cardId) return o.amount;
        return 0;
    }

    GetObject* rewards = nullptr;
};

}  // namespace menustest
