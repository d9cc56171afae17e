#include "app/HostCommand.h"

#include <csignal>
#include <cstdio>
#include <string>

#include "core/Log.h"
#include "core/ThreadOwner.h"
#include "data/FileMgr.h"
#include "server/host/MainServerSocket.h"

namespace app {

int runHostCommand(const std::string& dataDir) {
    if (!dataDir.empty()) FileMgr::setDataFolder(dataDir);
    // Without the game's console, the log goes to the terminal.
    LogSink::instance().setReceiver([](const LogLine& line) {
        std::printf("%s\n", line.text.c_str());
        std::fflush(stdout);
    });
    // The signals are taken by sigwait below, on this thread; every thread started from here on
    // inherits the mask, so none of them is interrupted by them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGHUP);  // the terminal closed: every player still hears that its match ends
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    const int status = net::MainServerSocket::Main([&stop] {
        int sig = 0;
        sigwait(&stop, &sig);
        std::printf("Stopping Server\n");
        std::fflush(stdout);
    });
    // The matches still running end with their players' connections.
    ThreadOwner::process().stopAll();
    return status;
}

}  // namespace app
