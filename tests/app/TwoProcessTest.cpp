// Two game processes on one machine play a local-network game: quorvane_headless as the host and
// as the guest joining 127.0.0.1, each with its own data folder, a free single-player port and one
// free local-network port chosen here. Each preparation, each drags its cheapest offer (when its
// coins pay for it) onto its first enabled free cell; the host's matches are short (both sides at 3
// health) and run 20 times faster (5 under a sanitizer); a guest whose game has not ended by round 6
// surrenders. Both report the end with opposite results (or both a draw), come back to the main menu
// and exit 0.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "net/TcpSocket.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The value of the line "name: value" of an output ("" when there is none).
std::string line(const std::string& out, const std::string& name) {
    const auto at = out.find(name + ": ");
    if (at == std::string::npos) return "";
    const auto from = at + name.size() + 2;
    return out.substr(from, out.find('\n', from) - from);
}

int freePort() {
    auto s = net::TcpSocket::listen("127.0.0.1", 0, 1, nullptr);
    return s ? s->localPort() : 0;
}

TEST(TwoProcesses, AHostAndAGuestPlayALocalNetworkGameToTheEndAndComeBackToTheMainMenu) {
    const fs::path dir = fs::temp_directory_path() / ("quorvane-two-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const int port = freePort();
    ASSERT_GT(port, 0);
    const std::vector<std::string> common = {"--single-port",      "0",         "--lan-port",
                                             std::to_string(port), "--timeout", "100"};
    auto args = [&](std::vector<std::string> role, const std::string& name) {
        std::vector<std::string> a = {QUORVANE_HEADLESS};
        a.insert(a.end(), role.begin(), role.end());
        a.insert(a.end(), {"--data-dir", (dir / name).string()});
        a.insert(a.end(), common.begin(), common.end());
        return a;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(110);
    auto hostArgs = args({"host", "--match-speed", QUORVANE_MATCH_SPEED, "--match-health", "3"}, "host");
    apptest::ChildProcess host(hostArgs, dir / "host.out", dir / "host.err");
    apptest::ChildProcess guest(args({"join", "127.0.0.1"}, "guest"), dir / "guest.out", dir / "guest.err");
    const int guestStatus = guest.wait(deadline);
    const int hostStatus = host.wait(deadline);

    const std::string hostOut = read(dir / "host.out"), guestOut = read(dir / "guest.out");
    const std::string logs =
        "host:\n" + hostOut + read(dir / "host.err") + "\nguest:\n" + guestOut + read(dir / "guest.err");
    EXPECT_EQ(hostStatus, 0) << logs;
    EXPECT_EQ(guestStatus, 0) << logs;
    const std::string a = line(hostOut, "result"), b = line(guestOut, "result");
    EXPECT_TRUE((a == "win" && b == "lose") || (a == "lose" && b == "win") || (a == "draw" && b == "draw"))
        << logs;
    // Each bought a card in its preparations.
    EXPECT_GT(std::atoi(line(hostOut, "drags").c_str()), 0) << logs;
    EXPECT_GT(std::atoi(line(guestOut, "drags").c_str()), 0) << logs;
    EXPECT_NE(hostOut.find("main menu"), std::string::npos) << logs;
    EXPECT_NE(guestOut.find("main menu"), std::string::npos) << logs;
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
