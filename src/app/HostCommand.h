#pragma once
// `quorvane --host [--data-dir DIR]`: the stand-alone local-network host, without the game's screens.

#include <string>

namespace app {

// Installs the databases into dataDir (empty: the default folder) and serves until SIGINT, SIGTERM
// or SIGHUP, then tells every player of a running match that it ends; answers the process's exit
// code.
int runHostCommand(const std::string& dataDir);

}  // namespace app
