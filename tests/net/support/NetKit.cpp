/*
 * Lets a test talk to a socket in raw bytes and turns a wait that never ends into a reported
 * failure. Both read helpers go through readGuarded(), which keeps one deadline for the whole
 * call, and they report what had arrived when it expires. EventRecorder stores bus events under
 * its mutex and wakes waitUntil(), which is bound by the same kGuard but leaves it to the caller
 * to check the result.
 */
#include "NetKit.h"

#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "core/Log.h"

namespace sockkit {

namespace {
// Reads until done() holds, the connection ends or kGuard has passed since the first read; false
// only in the last case.
template <class Done>
bool readGuarded(net::TcpSocket& s, std::string& bytes, Done done) {
    using std::chrono::steady_clock;
    // The deadline is fixed once, so a peer that trickles bytes cannot extend it: if 12000 of the
    // 30000 ms are gone, the next read may take 18000.
    const auto until = steady_clock::now() + kGuard;
    while (!done()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - steady_clock::now());
        // The cast cuts off fractions, so less than a millisecond left counts as expired.
        if (left.count() <= 0) return false;
        auto r = s.read(bytes, static_cast<int>(left.count()));
        // An ended connection is a normal outcome here, so the caller must look at bytes to learn
        // whether its condition was met. After other results the loop checks done() and the time
        // again.
        if (r == net::TcpSocket::Io::Closed || r == net::TcpSocket::Io::Error) return true;
    }
    return true;
}
}  // namespace

net::ClientSettings clientSettings() {
    net::ClientSettings s;
    s.clock = std::make_shared<engine::ManualClock>(true);
    s.version = [] { return std::string(kVersion); };
    return s;
}

bool waitUntil(std::mutex& m, std::condition_variable& cv, const std::function<bool()>& pred) {
    // With the predicate form, an event that came before the call is noticed at once, and spurious
    // wake-ups do not end the wait.
    std::unique_lock<std::mutex> lk(m);
    return cv.wait_for(lk, kGuard, pred);
}

// --- Raw peers ---

std::shared_ptr<net::TcpSocket> connectRaw(int port) {
    auto s = net::TcpSocket::create(nullptr);
    if (!s || !s->connect("127.0.0.1", port, nullptr)) return nullptr;
    return s;
}

std::string readUntil(net::TcpSocket& s, const std::string& needle, std::string bytes) {
    // The condition is checked before the first read, so a needle already in the passed bytes
    // returns without touching the socket. If the peer closes early, no failure is added and the
    // text comes back without the needle.
    if (!readGuarded(s, bytes, [&] { return bytes.find(needle) != std::string::npos; }))
        ADD_FAILURE() << "no \"" << needle << "\" from " << s.peerAddress() << " within " << kGuard.count()
                      << " ms; read: \"" << bytes << "\"";
    return bytes;
}

std::string identifyRaw(net::TcpSocket& s, const std::string& until) {
    // ADD_FAILURE does not stop the test, so the version is still written when the question never
    // came.
    readUntil(s, "check$");
    s.write("Identify|version:" + std::string(kVersion) + "$");
    return readUntil(s, until);
}

std::string readToEnd(net::TcpSocket& s) {
    std::string bytes;
    // The condition is never met, so the loop ends just with the connection or the deadline.
    if (!readGuarded(s, bytes, [] { return false; }))
        ADD_FAILURE() << s.peerAddress() << " still open after " << kGuard.count() << " ms; read: \"" << bytes
                      << "\"";
    return bytes;
}

std::shared_ptr<net::TcpSocket> listenRaw() {
    return net::TcpSocket::listen("127.0.0.1", 0, 4, nullptr);
}

// --- Events ---

EventRecorder::EventRecorder() {
    auto& bus = EventCenter::Instance();
    bus.AddEventListener<std::string>(EventCenter::MULPLAY_EVENT::ConnectionLost,
                                      Delegate<std::string>::keyed(this, "lost", [this](std::string reason) {
                                          {
                                              // The inner scope frees the mutex before the notify,
                                              // so a woken waiter can take it straight away.
                                              std::lock_guard<std::mutex> lk(m_);
                                              lost_.push_back(std::move(reason));
                                          }
                                          cv_.notify_all();
                                      }));
    bus.AddEventListener(EventCenter::MULPLAY_EVENT::ConnectStart, Delegate<>::keyed(this, "start", [this] {
                             std::lock_guard<std::mutex> lk(m_);
                             ++starts_;
                         }));
    bus.AddEventListener(EventCenter::MULPLAY_EVENT::ConnectSuccess,
                         Delegate<>::keyed(this, "success", [this] {
                             {
                                 std::lock_guard<std::mutex> lk(m_);
                                 ++successes_;
                             }
                             cv_.notify_all();
                         }));
}

EventRecorder::~EventRecorder() {
    // Removal goes by owner and key, so both must match the constructor's; the callables passed
    // here do nothing.
    auto& bus = EventCenter::Instance();
    bus.RemoveEventListener<std::string>(EventCenter::MULPLAY_EVENT::ConnectionLost,
                                         Delegate<std::string>::keyed(this, "lost", [](std::string) {}));
    bus.RemoveEventListener(EventCenter::MULPLAY_EVENT::ConnectStart,
                            Delegate<>::keyed(this, "start", [] {}));
    bus.RemoveEventListener(EventCenter::MULPLAY_EVENT::ConnectSuccess,
                            Delegate<>::keyed(this, "success", [] {}));
}

std::vector<std::string> EventRecorder::lost() const {
    std::lock_guard<std::mutex> lk(m_);
    return lost_;
}

int EventRecorder::starts() const {
    std::lock_guard<std::mutex> lk(m_);
    return starts_;
}

int EventRecorder::successes() const {
    std::lock_guard<std::mutex> lk(m_);
    return successes_;
}

bool EventRecorder::waitLost(size_t n) {
    // Holds for n or more events since construction, so events beyond n do not make the wait miss
    // its mark.
    return waitUntil(m_, cv_, [&] { return lost_.size() >= n; });
}

bool EventRecorder::waitSuccesses(int n) {
    return waitUntil(m_, cv_, [&] { return successes_ >= n; });
}

// --- Log ---

std::vector<std::string> drainLog() {
    std::vector<std::string> out;
    // Moves the texts out of the drained entries and drops the rest of each entry.
    for (auto& l : LogSink::instance().drain()) out.push_back(std::move(l.text));
    return out;
}

bool contains(const std::vector<std::string>& lines, const std::string& part) {
    return count(lines, part) > 0;
}

int count(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

}  // namespace sockkit
