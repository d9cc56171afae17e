#pragma once
// The options every way of starting the game shares (the executable and the headless driver): the
// data folder and the two servers' ports.

#include <string>

#include "app/CommandLine.h"

namespace app {

// Adds --data-dir DIR, --single-port N and --lan-port N (0: a free port).
void addLaunchOptions(CommandLine& cl);
// A decimal int within [lo, hi] into out; false (out unchanged) otherwise.
bool intOption(const std::string& s, int lo, int hi, int& out);

}  // namespace app
