/*
 * Translates the socket's results into those of the transport. Writing tells a stall, a close and
 * an error apart, while reading reports every ended connection as Closed.
 */
#include "server/host/SocketTransport.h"

namespace net {

server::Transport::WriteResult SocketTransport::write(std::string_view bytes) {
    switch (socket_->write(bytes)) {
        case TcpSocket::Io::Data:
            return WriteResult::Ok;
        case TcpSocket::Io::TimedOut:
            return WriteResult::Stalled;
        case TcpSocket::Io::Closed:
            // Only a socket already marked as shut down gives Closed; any other lost connection
            // counts as a failed write.
            return socket_->isShutdown() ? WriteResult::Closed : WriteResult::Error;
        case TcpSocket::Io::Error:
            break;
    }
    return WriteResult::Error;
}

server::Transport::ReadResult SocketTransport::read(std::string& out) {
    switch (socket_->read(out, timeoutMs_, kReadBytes)) {
        case TcpSocket::Io::Data:
            return ReadResult::Data;
        case TcpSocket::Io::TimedOut:
            return ReadResult::TimedOut;
        case TcpSocket::Io::Closed:
        case TcpSocket::Io::Error:
            break;
    }
    return ReadResult::Closed;
}

}  // namespace net
