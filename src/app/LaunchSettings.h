#pragma once
// What the command line of `quorvane` decided for the start-up steps that run after it (StartUp.cpp
// hands the data folder to the data layer).

#include <string>

namespace app {

struct LaunchSettings {
    // The writable data folder; empty: the default ($XDG_DATA_HOME/quorvane).
    std::string dataDir;
};

// The process's settings, filled once by main before the engine starts.
inline LaunchSettings& launchSettings() {
    static LaunchSettings s;
    return s;
}

}  // namespace app
