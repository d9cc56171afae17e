#pragma once
// `quorvane --host [--data-dir DIR]`: the stand-alone local-network host, without the game's screens.

namespace app {

// Serves until SIGINT or SIGTERM; answers the process's exit code.
int runHostCommand(int argc, char** argv);

}  // namespace app
