#pragma once
// What the command line of `quorvane` decided for the start-up steps that run after it (StartUp.cpp
// hands the data folder to the data layer).

#include <cstdlib>
#include <string>

namespace app {

struct LaunchSettings {
    // The writable data folder; empty: the default ($XDG_DATA_HOME/quorvane).
    std::string dataDir;
    // The platform login's client identifier: the environment variable QUORVANE_CLIENT_ID when set,
    // else the build's (the CMake cache value of that name). The login checks its form.
    std::string clientId = defaultClientId();

    static std::string defaultClientId() {
        if (const char* env = std::getenv("QUORVANE_CLIENT_ID")) return env;
        return QUORVANE_BUILD_CLIENT_ID;
    }
};

// The process's settings, filled once by main before the engine starts.
inline LaunchSettings& launchSettings() {
    static LaunchSettings s;
    return s;
}

}  // namespace app
