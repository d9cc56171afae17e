#pragma once
// The fixture of the shop, lottery and achievement tests: the collection's fixture (shipped databases
// in a fresh data folder, the UI's singletons afresh, the menus' elements registered, taps through the
// event system, no error logged), the reward window made as start-up makes it and a wall clock set to
// a chosen local time.

#include <ctime>
#include <string>

#include "common/CollectionFixture.h"
#include "data/GameDatabase.h"
#include "engine/LocalTime.h"
#include "engine/Ui.h"
#include "menus/common/GetObject.h"
#include "ui/UIManager.h"
#include "ui/system/EcoController.h"

namespace menustest {

class ProgressTest : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        setLocalTime(2026, 3, 14, 9, 30);
        Singleton<EcoController>::Reset();
        rewards = ui().InitWindow<GetObject>();
    }
    void TearDown() override {
        engine::setWallClock(nullptr);
        CollectionTest::TearDown();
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

    using CollectionTest::tap;
    // A tap on the node of a control.
    template <class C>
    void tap(const C* c) {
        ASSERT_NE(c, nullptr);
        tap(c->node());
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
