#pragma once
// The display client's one link to a battle server. Connects on a thread of its own, receives on a
// background thread that lives as long as the socket object, frames the byte stream into messages,
// answers the "Identify" handshake itself and hands every other message to the listeners registered
// for its identity. The link's fate goes out on the event bus: MULPLAY_EVENT.ConnectStart,
// ConnectSuccess, and ConnectionLost with a reason text.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/ThreadOwner.h"
#include "engine/Clock.h"
#include "net/MessageFramer.h"
#include "net/MessageListener.h"
#include "net/TcpSocket.h"

namespace net {

struct ClientSettings {
    std::shared_ptr<engine::Clock> clock;  // the pauses between reads; default: the process clock
    int receiveTimeoutMs = 8000;           // one read's time-out; three before the handshake give up
    std::function<std::string()> version;  // the data version the handshake answers with (required)
    size_t maxPending = MessageFramer::kDefaultMaxPending;
};

// The settings of the game's client socket (MainClientSocket::Instance()), process-wide. The
// application fills in the data version at start-up, before the socket is first used.
ClientSettings& clientDefaults();

class MainClientSocket : public Singleton<MainClientSocket> {
  public:
    static constexpr int kIdentifyTries = 3;
    static constexpr int kReadBytes = 10000;
    static constexpr int kIdleMs = 1000;
    static constexpr int kRetryPauseMs = 500;
    // Of a message from the server in its log line: beyond any message a same-version server sends.
    static constexpr size_t kLoggedPieceMax = 4096;
    static constexpr const char* kNotFound = "未找到服务器。";
    static constexpr const char* kIdentifyFailed = "服务器验证失败。";
    static constexpr const char* kInterrupted = "连接已中断";

    struct list_node {
        std::string identity;
        std::vector<std::shared_ptr<MessageListener>> list;
        void free() { list.clear(); }
    };

    // The game's socket, with clientDefaults(). Both throw std::invalid_argument without a version.
    MainClientSocket();
    explicit MainClientSocket(ClientSettings settings);
    // Closes the link and ends the receive thread (the game's socket is never destroyed: the
    // application's exit ends its threads, after which it connects no more).
    ~MainClientSocket();
    MainClientSocket(const MainClientSocket&) = delete;
    MainClientSocket& operator=(const MainClientSocket&) = delete;

    void ConnectTo(const std::string& ip, int port);
    // Starts a connection attempt to the stored address, unless one is in progress.
    void Connect();
    void setAddress(const std::string& ip, int port);
    // Sends the message unless the link counts as closed; false when nothing was sent.
    bool send(const Message& mes);
    // The player ends the link: the server is told "close".
    void close();
    // The server ended the link: nothing is sent.
    void close_by_server();

    // A listener the caller keeps alive while it is registered (a manager that lives for the run).
    void registerMessageListener(MessageListener* listener);
    // A listener shared with the registry: each dispatch holds its own copy, so a listener removed
    // on another thread during a dispatch stays alive until that dispatch is over.
    void registerMessageListener(std::shared_ptr<MessageListener> listener);
    void unregisterMessageListener(const MessageListener* listener);
    // The listeners of an identity, copied under the registry's lock.
    std::vector<std::shared_ptr<MessageListener>> getListenerList(const std::string& id) const;

    // What the battle client does once the server says the match is ready (after the echo): the
    // curtain, the battle scene and the prepared overlay script. Set before connecting.
    void setOnGameReady(std::function<void()> action);

    bool isConnected() const;
    bool attemptInProgress() const;
    int identifiedState() const { return identified; }
    // Blocks until no connection attempt is in progress.
    void waitAttemptFinished();

  private:
    void socketConnect(std::shared_ptr<TcpSocket> socket, uint64_t attempt);
    void connectServer(std::stop_token stop);
    void stop();
    void handlePiece(const std::string& piece);
    void identify(const Message& mes);
    bool sendText(const std::string& text);
    void lost(const char* reason);
    void closeCurrent(bool tellServer, const char* logLine);

    ClientSettings settings_;
    std::atomic<int> identified{kIdentifyTries};
    mutable std::mutex m_;  // the link's state below
    std::condition_variable cv_;
    std::string IP;
    int port = 0;
    std::shared_ptr<TcpSocket> m_clientSocket;
    std::shared_ptr<TcpSocket> connecting_;  // the attempt's socket
    uint64_t attempt_ = 0;                   // the attempt in progress (0: none)
    uint64_t attempts_ = 0;
    bool isClosed = false;
    bool stopping_ = false;
    std::vector<std::shared_ptr<ThreadOwner::Thread>> connecters_;
    mutable std::mutex registryLock_;
    std::vector<list_node> m_listenerList;
    std::mutex readyLock_;
    std::function<void()> onGameReady_;
    std::shared_ptr<ThreadOwner::Thread> thr;
};

}  // namespace net
