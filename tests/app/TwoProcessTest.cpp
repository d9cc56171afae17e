// Two game processes on one machine play a local-network game: quorvane_headless as the host and
// as the guest joining 127.0.0.1, each with its own data folder, a free single-player port and one
// free local-network port chosen here. The host's matches are short (both sides at 3 health) and
// run 20 times faster; a guest whose game has not ended by round 6 surrenders. Both report the end
// with opposite results (or both a draw), come back to the main menu and exit 0.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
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

std::string result(const std::string& out) {
    const auto at = out.find("result: ");
    if (at == std::string::npos) return "";
    return out.substr(at + 8, out.find('\n', at) - at - 8);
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
    auto hostArgs = args({"host", "--match-speed", "20", "--match-health", "3"}, "host");
    apptest::ChildProcess host(hostArgs, dir / "host.out", dir / "host.err");
    apptest::ChildProcess guest(args({"join", "127.0.0.1"}, "guest"), dir / "guest.out", dir / "guest.err");
    const int guestStatus = guest.wait(deadline);
    const int hostStatus = host.wait(deadline);

    const std::string hostOut = read(dir / "host.out"), guestOut = read(dir / "guest.out");
    const std::string logs =
        "host:\n" + hostOut + read(dir / "host.err") + "\nguest:\n" + guestOut + read(dir / "guest.err");
    EXPECT_EQ(hostStatus, 0) << logs;
    EXPECT_EQ(guestStatus, 0) << logs;
    const std::string a = result(hostOut), b = result(guestOut);
    EXPECT_TRUE((a == "win" && b == "lose") || (a == "lose" && b == "win") || (a == "draw" && b == "draw"))
        << logs;
    EXPECT_NE(hostOut.find("main menu"), std::string::npos) << logs;
    EXPECT_NE(guestOut.find("main menu"), std::string::npos) << logs;
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
