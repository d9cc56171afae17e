/*
 * Wraps an IPv4 stream socket so that a thread blocked in connect, accept, read or write can be
 * released by shutdown from another thread. Those calls wait in waitFor, which polls the socket
 * together with the event descriptor wake_; shutdown sets shut_ and then signals wake_. The signal
 * is never consumed, so later waits end as well. shutdown leaves the descriptor open, and it is
 * closed only after the object's destruction, so its number cannot be reused under a thread that
 * still holds the socket.
 */
#include "net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "core/ThreadOwner.h"

namespace net {

namespace {

// Long waits are cut into slices, a guard should a wake-up ever be missed.
constexpr int kSliceMs = 50;

// Reads errno, so it has to run before another system call can change it. A null error means the
// caller wants no text.
void setError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
}

std::string describe(const sockaddr_in& a) {
    char buf[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &a.sin_addr, buf, sizeof buf);
    return std::string(buf) + ":" + std::to_string(ntohs(a.sin_port));
}

bool parseAddress(const std::string& ip, int port, sockaddr_in& out) {
    std::memset(&out, 0, sizeof out);
    out.sin_family = AF_INET;
    out.sin_port = htons(static_cast<uint16_t>(port));
    // The range test also catches what the 16-bit cast above hides: 65536 would become port 0.
    // inet_pton takes numeric addresses only, so a host name fails here.
    return port >= 0 && port <= 65535 && inet_pton(AF_INET, ip.c_str(), &out.sin_addr) == 1;
}

int newSocket() {
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

}  // namespace

// With port 0 the system picks a free port, which localPort then reports.
std::shared_ptr<TcpSocket> TcpSocket::listen(const std::string& address, int port, int backlog,
                                             std::string* error) {
    sockaddr_in a;
    if (!parseAddress(address, port, a)) {
        if (error) *error = "not an IPv4 address and port: " + address + ":" + std::to_string(port);
        return nullptr;
    }
    int fd = newSocket();
    if (fd < 0) {
        setError(error, "socket");
        return nullptr;
    }
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        // Comes before the close, which could overwrite errno.
        setError(error, "bind " + address + ":" + std::to_string(port));
        ::close(fd);
        return nullptr;
    }
    if (::listen(fd, backlog) != 0) {
        setError(error, "listen");
        ::close(fd);
        return nullptr;
    }
    return std::shared_ptr<TcpSocket>(new TcpSocket(fd, true));
}

std::shared_ptr<TcpSocket> TcpSocket::create(std::string* error) {
    int fd = newSocket();
    if (fd < 0) {
        setError(error, "socket");
        return nullptr;
    }
    return std::shared_ptr<TcpSocket>(new TcpSocket(fd, false));
}

// If eventfd fails, wake_ is negative and waitFor polls the socket alone; a shutdown may then be
// noticed only when the current slice ends.
TcpSocket::TcpSocket(int fd, bool listening)
    : fd_(fd), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), listening_(listening) {}

TcpSocket::~TcpSocket() {
    if (wake_ >= 0) ::close(wake_);
    // A listening socket carries no stream, so there is nothing to linger for.
    if (listening_) {
        ::close(fd_);
        return;
    }
    // Closing with unread bytes would reset the connection and cost the peer what it has not read
    // yet; so the end of the stream goes out first and the peer's bytes are read until it closes.
    ::shutdown(fd_, SHUT_WR);
    // The task outlives this object, so it captures the descriptor by value and closes it itself.
    const int fd = fd_;
    // At the application's exit the linger is cut short.
    ThreadOwner::process().spawn("linger", [fd](std::stop_token stop) {
        char buf[4096];
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLingerMs);
        while (std::chrono::steady_clock::now() < until && !stop.stop_requested()) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, kSliceMs) < 0 && errno != EINTR) break;
            // A slice that timed out or was interrupted leaves revents at 0, and the loop goes
            // round to test the deadline and the stop request again.
            if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            // 0 is the peer's end of stream. EAGAIN and EINTR just mean trying again.
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
        }
        ::close(fd);
    });
}

// Returns true when the caller should try its call, which may then report an error, and false on
// timeout or shutdown; shut_ tells those two apart. A negative timeout waits without limit.
bool TcpSocket::waitFor(short events, int timeoutMs) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!shut_) {
        int slice = kSliceMs;
        if (timeoutMs >= 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            until - std::chrono::steady_clock::now())
                            .count();
            if (left <= 0) return false;
            // The last slice shrinks to the time left: 120 ms is waited as about 50, 50 and 20.
            if (left < slice) slice = static_cast<int>(left);
        }
        pollfd p[2] = {{fd_, events, 0}, {wake_, POLLIN, 0}};
        int r = ::poll(p, wake_ >= 0 ? 2 : 1, slice);
        if (r > 0 && (p[0].revents != 0 || shut_)) return !shut_;
        if (r < 0 && errno != EINTR) return !shut_;  // let the call itself report the failure
    }
    return false;
}

bool TcpSocket::connect(const std::string& ip, int port, std::string* error) {
    sockaddr_in a;
    if (!parseAddress(ip, port, a)) {
        if (error) *error = "not an IPv4 address: " + ip;
        return false;
    }
    // Non-blocking mode makes connect return at once, so that the wait happens in waitFor, where
    // shutdown can cancel it.
    int flags = ::fcntl(fd_, F_GETFL, 0);
    ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
    int r = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    if (r != 0 && errno != EINPROGRESS) {
        setError(error, "connect " + ip);
        return false;
    }
    if (r != 0) {
        // The operating system decides how long an unanswered connect may take.
        if (!waitFor(POLLOUT, -1)) {
            if (error) *error = "connect cancelled";
            return false;
        }
        // Writable means the attempt has finished, not that it succeeded; SO_ERROR holds the
        // outcome.
        int err = 0;
        socklen_t len = sizeof err;
        ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
        if (err != 0) {
            // setError takes its text from errno, while the failure came back in err.
            errno = err;
            setError(error, "connect " + ip);
            return false;
        }
    }
    ::fcntl(fd_, F_SETFL, flags);
    // Small messages go out at once instead of being held back to be merged with later ones.
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return !shut_;
}

// Null means either shutdown or failure; error is written only for a failure.
std::shared_ptr<TcpSocket> TcpSocket::accept(std::string* error) {
    while (!shut_) {
        if (!waitFor(POLLIN, -1)) break;
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        int fd = ::accept4(fd_, reinterpret_cast<sockaddr*>(&peer), &len, SOCK_CLOEXEC);
        if (fd >= 0) {
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            auto s = std::shared_ptr<TcpSocket>(new TcpSocket(fd, false));
            // Kept from the accept, so the address can still be given after the peer has
            // disconnected.
            s->peer_ = describe(peer);
            return s;
        }
        // These concern one attempt or one lost connection, not the listening socket, so the loop
        // goes on.
        if (errno == EINTR || errno == EAGAIN || errno == ECONNABORTED) continue;
        if (shut_) break;
        setError(error, "accept");
        return nullptr;
    }
    return nullptr;
}

TcpSocket::Io TcpSocket::read(std::string& out, int timeoutMs, size_t maxBytes) {
    if (shut_) return Io::Closed;
    char buf[16384];
    size_t want = maxBytes < sizeof buf ? maxBytes : sizeof buf;
    // After a read that filled the buffer more bytes are likely waiting: they are read at once,
    // without a poll first. Otherwise (the peer answers one message at a time) the poll comes first,
    // as a read of an empty socket would only add a call.
    bool waited = false;
    if (!moreWaiting_) {
        if (!waitFor(POLLIN, timeoutMs)) return shut_ ? Io::Closed : Io::TimedOut;
        waited = true;
    }
    while (true) {
        ssize_t n = ::recv(fd_, buf, want, MSG_DONTWAIT);
        if (n > 0) {
            out.append(buf, static_cast<size_t>(n));
            // A full buffer, such as 16384 of 16384 bytes, lets the next read skip its poll. If
            // that guess is wrong, recv gives EAGAIN and the wait happens below.
            moreWaiting_ = static_cast<size_t>(n) == want;
            return Io::Data;
        }
        moreWaiting_ = false;
        if (n == 0) return Io::Closed;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // One wait per call is the limit, so a wake-up without data counts as a timeout and
            // does not start the timeout afresh.
            if (waited || shut_) return shut_ ? Io::Closed : Io::TimedOut;
            if (!waitFor(POLLIN, timeoutMs)) return shut_ ? Io::Closed : Io::TimedOut;
            waited = true;
            continue;
        }
        // A reset connection counts as closed by the peer.
        if (errno == ECONNRESET || errno == EPIPE || errno == ENOTCONN || shut_) return Io::Closed;
        return Io::Error;
    }
}

TcpSocket::Io TcpSocket::write(std::string_view bytes) {
    // Held until the whole text is out, so texts written by two threads cannot mix.
    std::lock_guard<std::mutex> lk(writeMutex_);
    size_t done = 0;
    while (done < bytes.size()) {
        if (shut_) return Io::Closed;
        // A send may take only part: if 4 of 10 bytes go, the next starts at offset 4 with 6 left.
        // MSG_NOSIGNAL turns a closed peer into EPIPE instead of a signal that would end the
        // process.
        ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The timeout covers each wait for room, not the whole write, and on TimedOut part of
            // the text may already have been sent.
            if (!waitFor(POLLOUT, sendTimeoutMs_)) return shut_ ? Io::Closed : Io::TimedOut;
            continue;
        }
        if (shut_ || errno == EPIPE || errno == ECONNRESET || errno == ENOTCONN) return Io::Closed;
        return Io::Error;
    }
    return Io::Data;
}

void TcpSocket::shutdown() {
    // The flag is set before the wake-up, so a woken thread finds it true. The exchange lets only
    // the first call go further.
    if (shut_.exchange(true)) return;
    if (wake_ >= 0) {
        uint64_t one = 1;
        ssize_t r = ::write(wake_, &one, sizeof one);
        (void)r;
    }
    // The end of the stream follows every byte already written; reading stays possible so that
    // the last close can wait for the peer's end.
    if (!listening_) ::shutdown(fd_, SHUT_WR);
}

int TcpSocket::localPort() const {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return -1;
    return ntohs(a.sin_port);
}

std::string TcpSocket::peerAddress() const {
    // An accepted socket has its address stored; one that connected out asks the system, and "?"
    // stands for a failed query.
    if (!peer_.empty()) return peer_;
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return "?";
    return describe(a);
}

std::string TcpSocket::localAddress() const {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return "?";
    return describe(a);
}

}  // namespace net
