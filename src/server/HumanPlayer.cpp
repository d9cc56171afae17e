#include "server/HumanPlayer.h"

#include "core/Log.h"
#include "core/ThreadOwner.h"
#include "engine/EngineLog.h"
#include "net/PeerText.h"
#include "net/Protocol.h"
#include "server/GameController.h"
#include "server/TaskRunner.h"

namespace server {

namespace {
constexpr size_t kLoggedPieceMax = 200;  // of a malformed piece, in its log line
}  // namespace

HumanPlayer::HumanPlayer(std::shared_ptr<Transport> transport) : m_socket(std::move(transport)) {}

HumanPlayer::~HumanPlayer() {
    if (m_socket) m_socket->close();
}

void HumanPlayer::RecieveMessageFromServer(const Message& m) {
    if (isClosed || dropped_) return;
    RecieveTextFromServer(m.ToString());
}

void HumanPlayer::RecieveTextFromServer(const std::string& text) {
    if (isClosed || dropped_) return;
    Transport::WriteResult r;
    {
        std::lock_guard<std::mutex> lk(sendMutex_);
        r = m_socket->write(text);
    }
    switch (r) {
        case Transport::WriteResult::Ok:
        case Transport::WriteResult::Closed:
            break;
        case Transport::WriteResult::Error:
            Log::Message("retrying send");
            break;
        case Transport::WriteResult::Stalled:
            Log::Message("retrying send");
            drop();
            break;
    }
}

// A peer that stopped reading loses its connection; the match then hears its close request, outside
// whatever the match is doing now.
void HumanPlayer::drop() {
    if (dropped_.exchange(true)) return;
    m_socket->close();
    if (m_socket->hasReader()) return;  // the receive loop sees the closed connection
    if (auto game = getGame()) {
        auto self = shared_from_this();
        game->services().tasks->post([self] { self->onPeerClosed(); });
    }
}

void HumanPlayer::onActive() {
    m_socket->setReceiveTimeoutMs(kReceiveTimeoutMs);
    if (!m_socket->hasReader()) return;
    {
        std::lock_guard<std::mutex> lk(loopMutex_);
        loopRunning_ = true;
    }
    auto self = shared_from_this();
    // A dedicated thread of the process: at exit the connection is shut, which ends the loop as the
    // player's close.
    ThreadOwner::process().spawn("receive", [self](std::stop_token stop) {
        std::stop_callback shut(stop, [&self] { self->m_socket->close(); });
        self->receiveLoop();
    });
}

void HumanPlayer::receiveLoop() {
    std::string bytes;
    while (!isClosed) {
        bytes.clear();
        auto r = m_socket->read(bytes);
        if (r == Transport::ReadResult::TimedOut) continue;
        if (r == Transport::ReadResult::Closed) {
            if (!isClosed) onPeerClosed();
            break;
        }
        onBytes(bytes);
    }
    m_socket->close();
    {
        std::lock_guard<std::mutex> lk(loopMutex_);
        loopRunning_ = false;
    }
    loopCv_.notify_all();
}

void HumanPlayer::onBytes(std::string_view bytes) {
    std::vector<std::string> pieces;
    bool overflowed;
    {
        std::lock_guard<std::mutex> lk(framerMutex_);
        pieces = framer_.push(bytes);
        overflowed = framer_.overflowed();
        if (overflowed) framer_.clear();
    }
    for (const auto& piece : pieces) {
        std::string text = MessageFramer::usable(piece);
        if (text.empty()) continue;
        try {
            SendMessageToServer(Message(text));
        } catch (const std::exception& e) {
            // Logged once, without a stack trace: the fault is the peer's, not the server's.
            reportMalformed("server caught Error from message " + net::peerText(piece, kLoggedPieceMax) +
                            ": " + net::peerText(e.what(), kLoggedPieceMax));
        }
    }
    // A peer that keeps sending without ever ending a message is not a client: it loses its seat.
    if (overflowed) {
        Log::Error("server closed a connection that sent more than " +
                   std::to_string(MessageFramer::kDefaultMaxPending) + " bytes without a message end");
        drop();
    }
}

void HumanPlayer::onPeerClosed() {
    if (peerCloseSent_.exchange(true)) return;
    SendMessageToServer(Message(proto::kCloseText));
}

void HumanPlayer::onDestory() {
    if (isClosed.exchange(true)) return;
    if (!dropped_) {
        std::lock_guard<std::mutex> lk(sendMutex_);
        m_socket->write(proto::kCloseText);
    }
    // Wakes a read in progress; the receive loop ends at its next turn.
    m_socket->close();
}

void HumanPlayer::waitReceiveLoopEnded() {
    std::unique_lock<std::mutex> lk(loopMutex_);
    loopCv_.wait(lk, [&] { return !loopRunning_; });
}

}  // namespace server
