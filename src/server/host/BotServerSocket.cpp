#include "server/host/BotServerSocket.h"

#include <stdexcept>

#include "core/Log.h"
#include "engine/EngineLog.h"
#include "net/PeerText.h"
#include "net/Protocol.h"
#include "server/GameController.h"
#include "server/GameLoader.h"
#include "server/GamePacks.h"
#include "server/HumanPlayer.h"
#include "server/ai/AIPlayer.h"
#include "server/host/ServerHandshake.h"
#include "server/host/SocketTransport.h"

namespace net {

BotServerSocket::BotServerSocket() : BotServerSocket(ServerSettings::singlePlayer()) {}

BotServerSocket::BotServerSocket(ServerSettings settings) : settings_(settings.withDefaults()) {
    std::string error;
    m_serverSocket = TcpSocket::listen(settings_.bindAddress, settings_.port, 1, &error);
    if (!m_serverSocket) throw std::runtime_error("single-player server: " + error);
    port_ = m_serverSocket->localPort();
    m_listener = std::thread([this] { acceptLoop(); });
}

BotServerSocket::~BotServerSocket() {
    close();
}

void BotServerSocket::LoadData(std::shared_ptr<server::AIPlayer> player,
                               std::shared_ptr<server::GamePacks> pack) {
    Instance().loadData(std::move(player), std::move(pack));
}

void BotServerSocket::loadData(std::shared_ptr<server::AIPlayer> player,
                               std::shared_ptr<server::GamePacks> pack) {
    {
        std::lock_guard<std::mutex> lk(m_);
        m_AI = std::move(player);
        m_pack = std::move(pack);
    }
    cv_.notify_all();
}

bool BotServerSocket::hasOpponent() const {
    std::lock_guard<std::mutex> lk(m_);
    return m_AI != nullptr;
}

std::shared_ptr<server::GameController> BotServerSocket::lastMatch() const {
    std::lock_guard<std::mutex> lk(m_);
    return lastMatch_.lock();
}

void BotServerSocket::close() {
    std::shared_ptr<TcpSocket> current;
    {
        std::lock_guard<std::mutex> lk(m_);
        closed = true;
        // A connection waiting for its opponent is woken instead, and refused with the close message.
        if (identifying_) current = current_;
    }
    cv_.notify_all();
    if (m_serverSocket) m_serverSocket->shutdown();
    if (current) current->shutdown();
    // The game's server is never destroyed, so the accept loop is waited for here (unless it is the
    // caller): nothing keeps running after the application's exit has closed it.
    std::lock_guard<std::mutex> jl(joinMutex_);
    if (m_listener.joinable() && m_listener.get_id() != std::this_thread::get_id()) m_listener.join();
}

bool BotServerSocket::identify(TcpSocket& conn) {
    const std::string mine = settings_.version();
    auto a =
        handshake::askVersion(conn, mine, *settings_.clock, settings_.handshakeMs, settings_.maxAnswerBytes);
    switch (a.outcome) {
        case handshake::Outcome::Accepted:
            Log::Message("Identifying Success");
            return true;
        case handshake::Outcome::VersionMismatch:
            Log::Message("The version doesn't match: client-" + peerText(a.clientVersion) + ", server-" +
                         mine);
            Log::Message("Connection Refused.");
            return false;
        case handshake::Outcome::BadClient:
            Log::Message("Bad client.");
            return false;
        case handshake::Outcome::Failed:
            Log::Message("Connection Refused.");
            return false;
    }
    return false;
}

void BotServerSocket::acceptLoop() {
    while (!closed) {
        try {
            std::string error;
            auto conn = m_serverSocket->accept(&error);
            if (!conn) {
                if (closed) break;
                throw std::runtime_error(error);
            }
            Log::Message("Accepted Client");
            {
                std::lock_guard<std::mutex> lk(m_);
                current_ = conn;
                identifying_ = true;
                if (closed) conn->shutdown();
            }
            bool accepted = identify(*conn);
            {
                std::lock_guard<std::mutex> lk(m_);
                identifying_ = false;
            }
            // Told only now, so a close from here on refuses it with the close message.
            if (accepted) accepted = conn->write("Identify|available:1$") == TcpSocket::Io::Data;
            if (closed || !accepted) {
                // The stored opponent and pack stay for the next connection.
                handshake::denyClient(*conn);
            } else {
                startMatch(conn);
            }
            std::lock_guard<std::mutex> lk(m_);
            current_.reset();
        } catch (const std::exception& e) {
            // The connection it failed on gets no match: it is refused, not left open and silent.
            std::shared_ptr<TcpSocket> orphan;
            {
                std::lock_guard<std::mutex> lk(m_);
                orphan = std::move(current_);
                current_.reset();
                identifying_ = false;
            }
            if (orphan) handshake::denyClient(*orphan);
            if (closed) break;
            settings_.clock->sleepMs(1000);
            Log::Error(std::string("BotServer Accepting Client Failed - ") + e.what() + " " +
                       engine::stackTrace(1));
        }
    }
}

void BotServerSocket::startMatch(const std::shared_ptr<TcpSocket>& conn) {
    std::shared_ptr<server::AIPlayer> ai;
    std::shared_ptr<server::GamePacks> pack;
    {
        std::unique_lock<std::mutex> lk(m_);
        cv_.wait(lk, [&] { return closed || m_AI != nullptr; });
        if (closed) {
            lk.unlock();
            handshake::denyClient(*conn);
            return;
        }
        // The opponent and its pack serve this one match.
        ai = std::move(m_AI);
        pack = std::move(m_pack);
    }
    if (!pack) pack = settings_.pack();
    auto game = server::GameController::create(pack, settings_.match);
    auto human = std::make_shared<server::HumanPlayer>(std::make_shared<SocketTransport>(conn));
    Message ready;
    ready.setIdentity(proto::id::Identify);
    ready.add(proto::key::Available, proto::value::GameReady);
    {
        // The ready notice goes out before the first loading step, which init queues and which
        // waits for the match: a match that ran on meanwhile kept the notice back, at worst to its end.
        auto matchLock = game->lock();
        game->loader->init(human, ai);
        game->player1Send(ready);
        // Counted before the match can move on, so whoever plays it finds it counted.
        std::lock_guard<std::mutex> lk(m_);
        lastMatch_ = game;
        ++matches_;
    }
    cv_.notify_all();
}

bool BotServerSocket::waitForMatches(size_t n, std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lk(m_);
    return cv_.wait_for(lk, limit, [&] { return matches_ >= n; });
}

}  // namespace net
