#pragma once
// A person's side of a match behind a byte connection. Writes to the peer are serialised; a peer that
// stops reading is dropped (its connection closed, which counts as its close request). The receive
// loop runs on the player's own thread and keeps the player alive until it ends.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>

#include "net/MessageFramer.h"
#include "server/BasePlayer.h"
#include "server/Transport.h"

namespace server {

class HumanPlayer final : public BasePlayer, public std::enable_shared_from_this<HumanPlayer> {
  public:
    static constexpr int kReceiveTimeoutMs = 10000;

    explicit HumanPlayer(std::shared_ptr<Transport> transport);
    ~HumanPlayer() override;

    void RecieveMessageFromServer(const Message& m) override;
    bool takesText() const override { return true; }
    void RecieveTextFromServer(const std::string& text) override;
    // Sets the receive time-out and starts the receive thread (when the transport has a reader).
    void onActive() override;
    // Tells the peer "Controller|type:close", ends the receive loop and closes the connection.
    void onDestory() override;

    // Bytes from the peer: every complete piece holding ":" is parsed and handed to the match. A peer
    // whose unfinished bytes pass the framer's limit is dropped (which counts as its close request).
    void onBytes(std::string_view bytes);
    // The peer closed the connection (or was dropped): counts as its close request.
    void onPeerClosed();

    bool closed() const { return isClosed; }
    bool dropped() const { return dropped_; }
    // Blocks until the receive loop has ended (at once when none was started).
    void waitReceiveLoopEnded();

  private:
    void receiveLoop();
    void drop();

    std::shared_ptr<Transport> m_socket;
    std::atomic<bool> isClosed{false};
    std::atomic<bool> dropped_{false};
    std::atomic<bool> peerCloseSent_{false};
    std::mutex sendMutex_;
    std::mutex framerMutex_;
    MessageFramer framer_;

    std::mutex loopMutex_;
    std::condition_variable loopCv_;
    bool loopRunning_ = false;
};

}  // namespace server
