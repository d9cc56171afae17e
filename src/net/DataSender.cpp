#include "net/DataSender.h"

#include "core/Log.h"
#include "net/Protocol.h"
#include "net/TcpSocket.h"

namespace net {

std::string& DataSender::configuredIP() {
    static std::string ip;
    return ip;
}

DataSender::DataSender() : IP(configuredIP()) {}

size_t DataSender::pending() const {
    std::lock_guard<std::recursive_mutex> lk(m_);
    return msg.size();
}

void DataSender::sendMessage(const Message& message) {
    std::lock_guard<std::recursive_mutex> lk(m_);
    msg.push_back(message);
    if (msg.size() <= kBatch) return;
    // The batch is emptied whether or not it went out: a host that cannot be reached would
    // otherwise make the batch grow, and each later message try to connect again.
    std::vector<Message> batch = std::move(msg);
    msg.clear();
    std::string error;
    auto socket = TcpSocket::create(&error);
    if (!socket) return;
    socket->setSendTimeoutMs(kTimeoutMs);
    if (!socket->connect(IP, port, &error)) return;
    m_clientSocket = socket;
    isClosed = false;
    for (const Message& m : batch) send(m);
    close();
}

void DataSender::send(const Message& mes) {
    std::lock_guard<std::recursive_mutex> lk(m_);
    if (isClosed || !m_clientSocket) return;
    m_clientSocket->write(mes.ToString());
}

void DataSender::close() {
    std::lock_guard<std::recursive_mutex> lk(m_);
    if (!m_clientSocket) return;
    Log::Message("close outside.");
    Message bye;
    bye.setIdentity(proto::id::Controller);
    bye.add(proto::key::Type, proto::type::Close);
    send(bye);
    isClosed = true;
    m_clientSocket->shutdown();
    m_clientSocket.reset();
}

}  // namespace net
