#pragma once
// A batching uploader of messages to a remote host: messages are stored until more than ten wait,
// then one connection sends them all in order and closes (telling the host "close"). Failures are
// ignored. Nothing in the game creates or uses it.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "net/Message.h"

namespace net {

class TcpSocket;

class DataSender : public Singleton<DataSender> {
  public:
    static constexpr int kPort = 25569;
    static constexpr size_t kBatch = 10;  // a batch goes out once it holds more than this
    static constexpr int kTimeoutMs = 3000;

    // The remote host's address, process-wide configuration read by the constructor; empty (no host)
    // unless set.
    static std::string& configuredIP();

    DataSender();

    // Stores the message; the eleventh stored one sends the batch over one connection and empties it.
    void sendMessage(const Message& message);
    // Sends the message over the open connection unless it is closed.
    void send(const Message& mes);
    // Ends the open connection, telling the host "close".
    void close();

    std::string IP;
    int port = kPort;
    size_t pending() const;

  private:
    mutable std::recursive_mutex m_;  // sendMessage sends and closes under it
    std::shared_ptr<TcpSocket> m_clientSocket;
    std::vector<Message> msg;
    bool isClosed = false;
};

}  // namespace net
