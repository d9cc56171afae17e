#pragma once
// A person's player behind a TCP connection: the rules server's byte transport over a TcpSocket.

#include <atomic>
#include <memory>

#include "net/TcpSocket.h"
#include "server/Transport.h"

namespace net {

class SocketTransport final : public server::Transport {
  public:
    static constexpr size_t kReadBytes = 100000;

    explicit SocketTransport(std::shared_ptr<TcpSocket> socket) : socket_(std::move(socket)) {}

    WriteResult write(std::string_view bytes) override;
    // A reset connection counts as closed.
    ReadResult read(std::string& out) override;
    void setReceiveTimeoutMs(int ms) override { timeoutMs_ = ms; }
    void close() override { socket_->shutdown(); }

  private:
    std::shared_ptr<TcpSocket> socket_;
    std::atomic<int> timeoutMs_{10000};
};

}  // namespace net
