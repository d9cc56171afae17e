#pragma once
// An IPv4 TCP socket (POSIX). Any thread may shut a socket down: a blocked connect, accept, read or
// write then returns at once, and the peer is sent the end of the stream after every byte written.
// The descriptor itself is closed only when the last owner lets go, so no thread ever uses a number
// that has been handed to another socket; a connection is then closed gracefully (what the peer
// still sends is read and dropped until it closes too, for a short while), so the peer never loses
// the last messages it has not read yet to a reset.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace net {

class TcpSocket {
  public:
    enum class Io {
        Data,      // bytes were read / every byte was written
        TimedOut,  // nothing within the time-out (read), or the peer stopped reading (write)
        Closed,    // the peer closed or reset the connection, or this side shut the socket down
        Error,     // any other failure
    };

    // A listening socket on (address, port); port 0 picks a free port (see localPort). SO_REUSEADDR
    // lets a closed server bind its port again at once. Null with *error on failure.
    static std::shared_ptr<TcpSocket> listen(const std::string& address, int port, int backlog,
                                             std::string* error);
    // A socket ready to connect (so that it can be shut down while it connects).
    static std::shared_ptr<TcpSocket> create(std::string* error);

    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Connects to a literal IPv4 address; false with *error when the address is not one, nobody
    // listens, the host is unreachable, or the socket was shut down meanwhile.
    bool connect(const std::string& ip, int port, std::string* error);
    // Waits for the next connection; null once shut down (or with *error on a failure).
    std::shared_ptr<TcpSocket> accept(std::string* error);

    // Appends what arrives within timeoutMs (negative: no limit), at most maxBytes.
    Io read(std::string& out, int timeoutMs, size_t maxBytes = 10000);
    // Writes every byte; writers are serialised. A peer that takes nothing for the send time-out
    // makes it answer TimedOut.
    Io write(std::string_view bytes);
    void setSendTimeoutMs(int ms) { sendTimeoutMs_ = ms; }

    // Ends the connection (or the listening) for every thread; idempotent.
    void shutdown();
    bool isShutdown() const { return shut_; }

    int localPort() const;
    // "address:port" of the peer (as it was when the connection was accepted) and of this end.
    std::string peerAddress() const;
    std::string localAddress() const;

  private:
    static constexpr int kLingerMs = 3000;

    TcpSocket(int fd, bool listening);
    // Waits for the events on the descriptor; false on time-out or once shut down.
    bool waitFor(short events, int timeoutMs);

    const int fd_;
    const int wake_;  // an event that wakes every wait on this socket once it is shut down
    const bool listening_;
    std::string peer_;  // set once at accept
    std::atomic<bool> shut_{false};
    bool moreWaiting_ = false;  // the last read filled its buffer (read by the one reading thread)
    std::atomic<int> sendTimeoutMs_{10000};
    std::mutex writeMutex_;
};

}  // namespace net
