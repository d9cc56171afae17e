/*
 * Runs the link on two kinds of thread. Connect spawns one thread per attempt, which publishes its
 * socket in m_clientSocket; the receive thread waits on cv_ for that socket, reads it and passes
 * framed pieces to handlePiece, which answers Identify and calls listeners for the rest. m_ guards
 * the link's state, registryLock_ the listeners and readyLock_ the ready action; events, listeners
 * and joins run with none of them held. Closing takes the socket out of m_clientSocket and shuts
 * it down, which sends the receive thread back to waiting.
 */
#include "net/MainClientSocket.h"

#include <algorithm>
#include <stdexcept>

#include "core/EventCenter.h"
#include "core/Log.h"
#include "core/Trim.h"
#include "engine/EngineLog.h"
#include "net/PeerText.h"

namespace net {

ClientSettings& clientDefaults() {
    static ClientSettings s;
    return s;
}

// The settings are copied, so a later change to clientDefaults() does not reach a socket that
// already exists.
MainClientSocket::MainClientSocket() : MainClientSocket(clientDefaults()) {}

MainClientSocket::MainClientSocket(ClientSettings settings) : settings_(std::move(settings)) {
    // Checked before the thread is spawned, so a constructor that throws leaves no thread behind
    // with a pointer to this object.
    if (!settings_.version) throw std::invalid_argument("client socket: no data version in its settings");
    if (!settings_.clock) settings_.clock = engine::clockPtr();
    thr =
        ThreadOwner::process().spawn("client receive", [this](std::stop_token stop) { connectServer(stop); });
}

// close() comes first, while the server can still be told. stop() then wakes the receive thread so
// that the join can end. The attempt threads lock m_ themselves, so their list is swapped out
// under the lock and joined outside it; joining with m_ held could deadlock.
MainClientSocket::~MainClientSocket() {
    close();
    stop();
    thr->join();
    std::vector<std::shared_ptr<ThreadOwner::Thread>> connecters;
    {
        std::lock_guard<std::mutex> lk(m_);
        connecters.swap(connecters_);
    }
    for (auto& t : connecters) {
        t->requestStop();
        t->join();
    }
}

void MainClientSocket::stop() {
    std::shared_ptr<TcpSocket> attempt;
    {
        std::lock_guard<std::mutex> lk(m_);
        // Nothing resets this flag: from here on Connect() returns at once and the receive loop
        // ends at its next wait.
        stopping_ = true;
        attempt = connecting_;
    }
    cv_.notify_all();
    if (attempt) attempt->shutdown();
}

// --- Connecting ---

void MainClientSocket::setAddress(const std::string& ip, int p) {
    std::lock_guard<std::mutex> lk(m_);
    IP = ip;
    port = p;
}

// During a running attempt the address is stored but no second attempt starts; a later Connect()
// uses it.
void MainClientSocket::ConnectTo(const std::string& ip, int p) {
    setAddress(ip, p);
    Connect();
}

void MainClientSocket::Connect() {
    std::shared_ptr<TcpSocket> socket;
    uint64_t id;
    {
        std::lock_guard<std::mutex> lk(m_);
        if (attempt_ != 0 || stopping_) return;
        std::string error;
        socket = TcpSocket::create(&error);
        if (!socket) {
            Log::Error("error in connecting: " + error + " " + engine::stackTrace(1));
            return;
        }
        // Ids start at 1, which keeps 0 free to mean no attempt. Setting the id under the same
        // lock as the test above lets just one of two simultaneous callers go on.
        id = attempt_ = ++attempts_;
        connecting_ = socket;
    }
    // Raised with m_ released: a listener that calls back into this object would otherwise lock a
    // non-recursive mutex twice.
    EventCenter::Instance().EventTrigger(EventCenter::MULPLAY_EVENT::ConnectStart);
    auto t = ThreadOwner::process().spawn("client connect", [this, socket, id](std::stop_token stop) {
        // A stop request shuts down the socket this thread may be connecting. The reference stays
        // valid because the callback is destroyed before the lambda's captured pointer.
        std::stop_callback cut(stop, [&socket] { socket->shutdown(); });
        socketConnect(socket, id);
    });
    std::lock_guard<std::mutex> lk(m_);
    // Attempts that are over are let go (the owner joins them).
    std::erase_if(connecters_, [](const auto& c) { return c->finished(); });
    connecters_.push_back(std::move(t));
}

void MainClientSocket::socketConnect(std::shared_ptr<TcpSocket> socket, uint64_t attempt) {
    identified = kIdentifyTries;
    // The previous link ends before the new connect begins, so m_clientSocket is empty during the
    // attempt and the receive thread keeps waiting even though isClosed becomes false below.
    closeCurrent(true, "client socket closed by user.");
    std::string ip;
    int p;
    {
        std::lock_guard<std::mutex> lk(m_);
        isClosed = false;
        ip = IP;
        p = port;
    }
    Log::Message("connecting server: " + ip);
    std::string error;
    bool ok = socket->connect(ip, p, &error);
    {
        std::lock_guard<std::mutex> lk(m_);
        // The id tells this attempt from a newer one. If attempt 1 is cancelled and attempt 2
        // starts, attempt_ is 2 when the first connect returns, so thread 1 drops its own socket
        // and leaves the state of attempt 2 alone.
        if (attempt_ != attempt) {  // cancelled by close()
            socket->shutdown();
            return;
        }
        attempt_ = 0;
        connecting_.reset();
        if (ok) {
            m_clientSocket = socket;
            isClosed = false;
        } else {
            isClosed = true;
        }
    }
    cv_.notify_all();
    if (ok) return;
    // The attempt is over, and logged, before anyone hears of it, so a listener may connect again
    // at once and the log reads in order.
    socket->shutdown();
    Log::Message("Connection Failed");
    lost(kNotFound);
}

bool MainClientSocket::attemptInProgress() const {
    std::lock_guard<std::mutex> lk(m_);
    return attempt_ != 0;
}

// close() also sets attempt_ to 0, so this can return while the cancelled attempt's thread is
// still running.
void MainClientSocket::waitAttemptFinished() {
    std::unique_lock<std::mutex> lk(m_);
    cv_.wait(lk, [&] { return attempt_ == 0; });
}

bool MainClientSocket::isConnected() const {
    std::lock_guard<std::mutex> lk(m_);
    return m_clientSocket && !isClosed;
}

// --- Closing and sending ---

void MainClientSocket::closeCurrent(bool tellServer, const char* logLine) {
    std::shared_ptr<TcpSocket> s;
    {
        std::lock_guard<std::mutex> lk(m_);
        // Taking the pointer out under the lock lets one caller do the closing; a second finds
        // null and returns without a log line or a message. No event is raised here: callers that
        // report a loss call lost() themselves.
        s = std::move(m_clientSocket);
        m_clientSocket.reset();
        if (!s) return;
        if (logLine) Log::Message(logLine);
        if (tellServer && !isClosed) s->write("Controller|type:close$");
        isClosed = true;
    }
    s->shutdown();
}

void MainClientSocket::close() {
    std::shared_ptr<TcpSocket> attempt;
    {
        std::lock_guard<std::mutex> lk(m_);
        attempt = std::move(connecting_);
        connecting_.reset();
        // With the id cleared, a connect still running finds a mismatch when it returns and ends
        // without raising ConnectionLost.
        attempt_ = 0;
    }
    cv_.notify_all();
    if (attempt) attempt->shutdown();
    closeCurrent(true, "client socket closed by user.");
}

void MainClientSocket::close_by_server() {
    closeCurrent(false, "client socket closed by server.");
}

bool MainClientSocket::sendText(const std::string& text) {
    std::shared_ptr<TcpSocket> s;
    {
        std::lock_guard<std::mutex> lk(m_);
        if (isClosed || !m_clientSocket) return false;
        // The copy keeps the socket alive if another thread closes the link meanwhile, and the
        // write runs without holding up users of m_.
        s = m_clientSocket;
    }
    return s->write(text) == TcpSocket::Io::Data;
}

bool MainClientSocket::send(const Message& mes) {
    return sendText(mes.ToString());
}

void MainClientSocket::lost(const char* reason) {
    EventCenter::Instance().EventTrigger(EventCenter::MULPLAY_EVENT::ConnectionLost, std::string(reason));
}

void MainClientSocket::setOnGameReady(std::function<void()> action) {
    std::lock_guard<std::mutex> lk(readyLock_);
    onGameReady_ = std::move(action);
}

// --- Receiving ---

void MainClientSocket::connectServer(std::stop_token stop) {
    // At the application's exit the link ends and the thread with it.
    std::stop_callback atExit(stop, [this] {
        // Both calls are needed: shutting the socket down ends a read in progress, while stop()
        // wakes a thread waiting on cv_. The server gets no close message on this path.
        closeCurrent(false, nullptr);
        this->stop();
    });
    MessageFramer framer(settings_.maxPending);
    std::shared_ptr<TcpSocket> framed;  // the connection whose bytes the framer holds
    while (true) {
        std::shared_ptr<TcpSocket> s;
        {
            std::unique_lock<std::mutex> lk(m_);
            cv_.wait(lk, [&] { return stopping_ || (!isClosed && m_clientSocket); });
            if (stopping_) return;
            s = m_clientSocket;
        }
        if (s != framed) {
            // Half a message left from the old connection would otherwise be joined to the first
            // bytes of the new one.
            framer.clear();
            framed = s;
        }
        std::string bytes;
        auto r = s->read(bytes, settings_.receiveTimeoutMs, kReadBytes);
        if (r == TcpSocket::Io::Closed) {
            // Closed or replaced by this side: quietly back to waiting.
            if (s->isShutdown()) continue;
            close_by_server();
            lost(kInterrupted);
            continue;
        }
        if (r != TcpSocket::Io::Data) {
            // Counts reads without data until an Identify message arrives: 3, 2, 1, then 0 closes
            // the link. With the default 8000 ms time-out and two 500 ms pauses, that is about 25
            // seconds of silence. After the handshake the value is -1, so idle reads no longer
            // count.
            if (identified > 0 && --identified == 0) {
                Log::Message("identify server failed.");
                closeCurrent(false, nullptr);
                lost(kIdentifyFailed);
            }
            settings_.clock->sleepMsOrStop(kRetryPauseMs, stop);
            continue;
        }
        auto pieces = framer.push(bytes);
        // Complete messages are handled before the overflow test, so those that arrived ahead of
        // an oversized rest still reach their listeners.
        for (const auto& piece : pieces) handlePiece(piece);
        if (framer.overflowed()) {
            Log::Error("the server sent more than " + std::to_string(settings_.maxPending) +
                       " bytes without a message end");
            framer.clear();
            close_by_server();
            lost(kInterrupted);
        }
    }
}

void MainClientSocket::handlePiece(const std::string& piece) {
    if (piece.find('|') == std::string::npos) return;
    // The server's text is escaped and cut, so that no server can forge or flood a line of this log;
    // legitimate traffic reads as it was sent.
    const std::string shown = peerText(piece, kLoggedPieceMax);
    Log::Message("[recieve] " + shown);
    try {
        Message m(trimmed(piece));
        // This event goes out for each parsed message, Identify included, before any listener sees
        // it.
        EventCenter::Instance().EventTrigger(EventCenter::GAME_EVENT::RecieveMessage, m);
        if (m.getIdentity() == "Identify") {
            identify(m);
            return;
        }
        // Listeners run on the receive thread, so a slow one delays the next read. The list is a
        // copy, so they may register or unregister here. An exception ends the loop for this
        // message, but not the thread.
        for (const auto& l : getListenerList(m.getIdentity())) l->onMessageReceived(m);
    } catch (const std::exception& e) {
        // A message its listener cannot take is the server's fault, not this program's: one line,
        // without a stack trace (an error line would carry one to the error log).
        Log::Message("解析指令" + shown + "出错 - " + peerText(e.what(), kLoggedPieceMax));
    }
}

void MainClientSocket::identify(const Message& mes) {
    // Any Identify message stops the idle count, even one without "available".
    identified = -1;
    Log::Message("Server ask for Identify: " + peerText(mes.ToString(), kLoggedPieceMax));
    auto available = mes.get("available");
    if (!available) return;
    if (*available == "check") {
        sendText("Identify|version:" + settings_.version() + "$");
    } else if (*available == "1") {
        EventCenter::Instance().EventTrigger(EventCenter::MULPLAY_EVENT::ConnectSuccess);
    } else if (*available == "GameReady") {
        send(mes);
        std::function<void()> ready;
        {
            std::lock_guard<std::mutex> lk(readyLock_);
            // Copied so that the action runs with readyLock_ released and may itself call
            // setOnGameReady.
            ready = onGameReady_;
        }
        if (ready) ready();
    }
}

// --- Listener registry ---

void MainClientSocket::registerMessageListener(MessageListener* listener) {
    // Not owned: the caller keeps it alive while it is registered.
    registerMessageListener(std::shared_ptr<MessageListener>(listener, [](MessageListener*) {}));
}

// Listeners are kept in registration order within their identity. Duplicates are not filtered: one
// registered twice gets each message twice and needs two unregister calls.
void MainClientSocket::registerMessageListener(std::shared_ptr<MessageListener> listener) {
    const std::string id = listener->Identity();
    std::lock_guard<std::mutex> lk(registryLock_);
    for (auto& node : m_listenerList) {
        if (node.identity == id) {
            node.list.push_back(std::move(listener));
            return;
        }
    }
    m_listenerList.push_back({id, {std::move(listener)}});
}

void MainClientSocket::unregisterMessageListener(const MessageListener* listener) {
    // Identity() must answer the same as at registration, or the listener is not found and stays
    // registered. An entry whose list becomes empty is kept for later use.
    const std::string id = listener->Identity();
    std::lock_guard<std::mutex> lk(registryLock_);
    for (auto& node : m_listenerList) {
        if (node.identity != id) continue;
        auto it =
            std::find_if(node.list.begin(), node.list.end(), [&](auto& l) { return l.get() == listener; });
        if (it != node.list.end()) node.list.erase(it);
        return;
    }
}

std::vector<std::shared_ptr<MessageListener>> MainClientSocket::getListenerList(const std::string& id) const {
    std::lock_guard<std::mutex> lk(registryLock_);
    for (const auto& node : m_listenerList)
        if (node.identity == id) return node.list;
    return {};
}

}  // namespace net
