#pragma once
// The local date and time, from a wall clock that tests can replace (the engine's Clock measures
// elapsed time only; this is the calendar).

#include <chrono>
#include <functional>
#include <string>

namespace engine {

struct LocalTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfYear = 1;  // 1..366
    // "yyyy-MM-dd"
    std::string date() const;
    // "HH:mm:ss" (the long time format)
    std::string longTime() const;
};

using WallClock = std::function<std::chrono::system_clock::time_point()>;

// Now, by the installed wall clock (the system's unless a test set another).
std::chrono::system_clock::time_point wallNow();
// The local time now, by that clock.
LocalTime localNow();
// The local time of a point in time.
LocalTime localTimeOf(std::chrono::system_clock::time_point t);
// Installs a wall clock (none: the system clock again).
void setWallClock(WallClock c);

}  // namespace engine
