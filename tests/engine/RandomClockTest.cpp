/*
 * Checks the seeded random generator and the clocks that the engine takes its time from. The
 * random tests compare generators draw by draw and against fixed numbers. ManualClock is moved by
 * the test itself or by its own sleeps, so its results are exact, while ScaledClock follows real
 * time and can only be checked against bounds. The last test swaps the wall clock for a fixed
 * instant to check calendar fields.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/Clock.h"
#include "engine/Random.h"

using namespace engine;

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Next(10);
        EXPECT_EQ(x, b.Next(10));
        differs |= x != c.Next(10);
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        const int y = a.Next(-3, 4);
        // The result is dropped, but the draw must happen: b has to consume as many values as a,
        // or the comparison at the top of the next round would fail.
        b.Next(-3, 4);
        EXPECT_GE(y, -3);
        EXPECT_LT(y, 4);
        const double d = a.NextDouble();
        b.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, EmptyRangesAnswerTheirLowerBound) {
    Random r(1);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(-5), 0);
    EXPECT_EQ(r.Next(7, 7), 7);
    EXPECT_EQ(r.Next(7, 3), 7);
}

TEST(Random, KnownFirstDrawsPinTheAlgorithm) {
    // The daily shop depends on these staying the same everywhere.
    Random r(12345);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) got.push_back(r.Next(1000));
    // Comparing two generators with one seed would pass for any repeatable algorithm; these
    // literals also catch a change of algorithm.
    EXPECT_EQ(got, (std::vector<int>{743, 130, 963, 48, 555}));
}

TEST(ManualClock, SleeperWakesOnlyWhenAdvancedPastItsTime) {
    ManualClock clock;
    std::atomic<bool> woke{false};
    std::thread t([&] {
        clock.sleepMs(500);
        woke = true;
    });
    // Without this wait the clock could reach 499 before the thread sleeps; its 500 ms would then
    // end at 999 and join would hang.
    clock.waitForSleepers(1);
    clock.advanceMs(499);
    EXPECT_FALSE(woke.load());
    clock.advanceMs(1);
    t.join();
    EXPECT_TRUE(woke.load());
    EXPECT_EQ(clock.now(), std::chrono::milliseconds(500));
}

TEST(ManualClock, AutoAdvanceReturnsAtOnceAndMovesTime) {
    ManualClock clock(true);
    clock.sleepMs(1500);
    EXPECT_EQ(clock.now(), std::chrono::milliseconds(1500));
}

#include <cstdlib>

#include "engine/LocalTime.h"

namespace {

TEST(ScaledClock, TimeRunsKTimesFasterAndSleepsTakeAKthOfTheirLengthInRealTime) {
    using std::chrono::steady_clock;
    // The clock is made somewhere between made0 and made1, so these two readings bracket its
    // unknown starting point.
    const auto made0 = steady_clock::now();
    engine::ScaledClock fast(20);
    const auto made1 = steady_clock::now();

    const auto t0 = fast.now();
    const auto real0 = steady_clock::now();
    fast.sleepMs(400);  // 20 ms of real time
    const auto realSlept = steady_clock::now() - real0;
    EXPECT_GE(fast.now() - t0, std::chrono::milliseconds(400));
    EXPECT_GE(realSlept, std::chrono::milliseconds(20));
    EXPECT_LT(realSlept, std::chrono::milliseconds(400));  // far less than the scaled length

    // Its time is the real time since it was made, scaled: read between two real readings, it lies
    // between them scaled.
    const auto before = steady_clock::now();
    const auto scaled = fast.now();
    const auto after = steady_clock::now();
    // The lower bound takes the shortest possible real span and the upper bound the longest, so
    // scheduling delays cannot break either.
    EXPECT_GE(scaled, 20 * (before - made1));
    EXPECT_LE(scaled, 20 * (after - made0));

    std::stop_source stop;
    stop.request_stop();
    // Unstopped, this would last 100000 / 20 = 5000 ms of real time; false reports that the sleep
    // was cut short.
    EXPECT_FALSE(fast.sleepMsOrStop(100000, stop.get_token()));  // a stopped thread does not sleep
    EXPECT_EQ(engine::ScaledClock(0.5).factor(), 1.0);
}

TEST(LocalTimeTest, FieldsFormatsAndAReplaceableWallClock) {
    setenv("TZ", "UTC", 1);
    tzset();
    using namespace std::chrono;
    // 2024-12-31 23:59:58.250 UTC: a leap year's last day is day 366
    const auto t = sys_days{year{2024} / 12 / 31} + hours{23} + minutes{59} + seconds{58} + milliseconds{250};
    engine::setWallClock([t] { return system_clock::time_point(t); });
    const engine::LocalTime l = engine::localNow();
    // The real clock goes back before the checks, since the replacement is global and would reach
    // later tests; l already holds its values.
    engine::setWallClock(nullptr);
    EXPECT_EQ(l.date(), "2024-12-31");
    EXPECT_EQ(l.longTime(), "23:59:58");
    EXPECT_EQ(l.dayOfYear, 366);
    EXPECT_EQ(l.millisecond, 250);
    EXPECT_EQ(engine::localTimeOf(system_clock::time_point(sys_days{year{2025} / 1 / 1})).dayOfYear, 1);
    EXPECT_GE(engine::localNow().year, 2024);
}

}  // namespace
