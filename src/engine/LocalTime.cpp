/*
 * Turns a point in time into calendar fields in the system's time zone. The current time comes
 * from a replaceable clock kept in one mutex-guarded slot; an empty slot means the system clock.
 */
#include "engine/LocalTime.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {

namespace {
std::mutex g_m;
WallClock& slot() {
    // Built on first use, so the slot is ready even for calls made during static initialization.
    static WallClock c;
    return c;
}
}  // namespace

std::string LocalTime::date() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

std::string LocalTime::longTime() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, minute, second);
    return buf;
}

LocalTime localTimeOf(std::chrono::system_clock::time_point t) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    long long rest = ms % 1000;
    // Division truncates towards zero, so times before the epoch leave a negative rest: -1 ms
    // becomes second -1 with 999 ms.
    if (rest < 0) {
        rest += 1000;
        --secs;
    }
    std::tm tm{};
    localtime_r(&secs, &tm);
    LocalTime l;
    l.year = tm.tm_year + 1900;
    l.month = tm.tm_mon + 1;
    l.day = tm.tm_mday;
    l.hour = tm.tm_hour;
    l.minute = tm.tm_min;
    l.second = tm.tm_sec;
    l.millisecond = static_cast<int>(rest);
    l.dayOfYear = tm.tm_yday + 1;
    return l;
}

std::chrono::system_clock::time_point wallNow() {
    WallClock c;
    {
        // The clock is copied under the lock but called after it is released, so it may itself
        // call setWallClock() without deadlocking.
        std::lock_guard lock(g_m);
        c = slot();
    }
    return c ? c() : std::chrono::system_clock::now();
}

LocalTime localNow() {
    return localTimeOf(wallNow());
}

void setWallClock(WallClock c) {
    std::lock_guard lock(g_m);
    slot() = std::move(c);
}

}  // namespace engine
