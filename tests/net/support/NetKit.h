#pragma once
// Raw peers over loopback for the client socket's tests and the servers' tests: a listening socket,
// reads up to a needle or the end, the client's settings, a recorder of the connection events and
// the log since the last look.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/MainClientSocket.h"
#include "net/TcpSocket.h"

namespace sockkit {

inline constexpr const char* kVersion = "kit-1";

// How long any wait of a test on another thread may take before the test fails instead of hanging:
// far beyond what a loaded machine or the thread sanitizer needs, well within ctest's time-out.
inline constexpr std::chrono::milliseconds kGuard{30000};

// The client's: the kit's version, pauses on a clock that never waits.
net::ClientSettings clientSettings();

// Waits (at most kGuard) until pred holds; pred is checked under the caller's mutex whenever cv is
// notified. False when the guard ran out.
bool waitUntil(std::mutex& m, std::condition_variable& cv, const std::function<bool()>& pred);

// A peer that speaks raw bytes.
std::shared_ptr<net::TcpSocket> connectRaw(int port);
// Reads until the bytes read hold the needle (or the connection ends); answers everything read.
// The test fails, saying what was read, when neither happens within kGuard. Bytes read earlier go
// in first (what an earlier read took past its own needle).
std::string readUntil(net::TcpSocket& s, const std::string& needle, std::string bytes = {});
// Answers the version question with the kit's version; answers what the server said next, up to
// the needle.
std::string identifyRaw(net::TcpSocket& s, const std::string& until = "$");
// Reads until the peer closes the connection; the test fails, saying what was read, when it is
// still open after kGuard.
std::string readToEnd(net::TcpSocket& s);
// A listening socket on a free loopback port.
std::shared_ptr<net::TcpSocket> listenRaw();

// The connection events of the event bus, recorded while the recorder lives.
class EventRecorder {
  public:
    EventRecorder();
    ~EventRecorder();
    std::vector<std::string> lost() const;
    int starts() const;
    int successes() const;
    // Until n connection-lost events have been recorded.
    bool waitLost(size_t n);
    // Until n connection-success events have been recorded.
    bool waitSuccesses(int n);

  private:
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::string> lost_;
    int starts_ = 0, successes_ = 0;
};

// The log lines pushed since the last call (their texts).
std::vector<std::string> drainLog();
bool contains(const std::vector<std::string>& lines, const std::string& part);
int count(const std::vector<std::string>& lines, const std::string& part);

}  // namespace sockkit
