// Two game processes on one machine play a local-network game: quorvane_headless as the host and
// as the guest joining 127.0.0.1, each with its own data folder, a free single-player port and one
// free local-network port chosen here. The host's matches are short (both sides at 3 health) and
// run 20 times faster; a guest whose game has not ended by round 6 surrenders. Both report the end
// with opposite results (or both a draw), come back to the main menu and exit 0.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "net/TcpSocket.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A process whose standard output and error go to files.
class Process {
  public:
    Process(const std::vector<std::string>& args, const fs::path& out, const fs::path& err) {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Process() {
        if (pid_ > 0 && !done_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // The exit status, or -1 when it did not end in time (it is killed then).
    int wait(std::chrono::steady_clock::time_point deadline) {
        if (pid_ <= 0) return -1;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        done_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    bool done_ = false;
};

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
    Process host(hostArgs, dir / "host.out", dir / "host.err");
    Process guest(args({"join", "127.0.0.1"}, "guest"), dir / "guest.out", dir / "guest.err");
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
