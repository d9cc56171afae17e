// quorvane: the game's executable.

#include <cstdio>
#include <cstring>

#include "app/HostCommand.h"
#include "core/Log.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--host") == 0) return app::runHostCommand(argc, argv);
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: quorvane [--help]\n");
            return 0;
        }
    }
    std::printf("Quorvane: the game window is not built yet.\n");
    return 0;
}
