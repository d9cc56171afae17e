/*
 * Runs the server's side of the handshake and blocks the calling thread until there is a result.
 * Each question fixes its deadline, sends its text and then collects the reply through readPiece,
 * which loops over short reads in readUntil. Nothing is kept between calls: the outcome lies in
 * the returned value. A failed send, a timeout, a lost connection and an oversized reply all give
 * the same failure.
 */
#include "server/host/ServerHandshake.h"

#include <algorithm>
#include <chrono>

#include "net/Message.h"
#include "net/Protocol.h"

namespace net::handshake {

namespace {
// How long one read waits before the deadline is checked again on the server's clock.
constexpr long long kReadSliceMs = 50;

long long msLeft(engine::Clock& clock, engine::Clock::Duration deadline) {
    // The cast drops fractions, so with less than 1 ms left this gives 0, which readUntil takes as
    // expired.
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock.now()).count();
}

// Reads until `done` holds for the bytes read so far, the deadline passes or the connection ends.
template <class Done>
bool readUntil(TcpSocket& socket, engine::Clock& clock, engine::Clock::Duration deadline, size_t maxBytes,
               std::string& bytes, Done done) {
    while (true) {
        long long left = msLeft(clock, deadline);
        if (left <= 0) return false;
        switch (socket.read(bytes, static_cast<int>(std::min(left, kReadSliceMs)), maxBytes + 1)) {
            case TcpSocket::Io::Data:
                // The end test comes before the size test, because an answer of maxBytes plus its
                // "$" is maxBytes + 1 long and still valid.
                if (done(bytes)) return true;
                if (bytes.size() > maxBytes) return false;
                break;
            case TcpSocket::Io::TimedOut:
                break;
            case TcpSocket::Io::Closed:
            case TcpSocket::Io::Error:
                return false;
        }
    }
}
}  // namespace

std::optional<std::string> readPiece(TcpSocket& socket, engine::Clock& clock,
                                     engine::Clock::Duration deadline, size_t maxBytes) {
    std::string bytes;
    auto hasEnd = [](const std::string& b) { return b.find('$') != std::string::npos; };
    if (!readUntil(socket, clock, deadline, maxBytes, bytes, hasEnd)) return std::nullopt;
    size_t end = bytes.find('$');
    // With maxBytes 4096, a "$" at index 4096 passes and one at 4097 is refused.
    if (end > maxBytes) return std::nullopt;
    return bytes.substr(0, end);
}

Answer askVersion(TcpSocket& socket, const std::string& serverVersion, engine::Clock& clock, int deadlineMs,
                  size_t maxBytes) {
    // Starts as Failed, so the early returns below need not set an outcome.
    Answer a;
    const auto deadline = clock.now() + std::chrono::milliseconds(deadlineMs);
    if (socket.write("Identify|available:check$") != TcpSocket::Io::Data) return a;
    auto piece = readPiece(socket, clock, deadline, maxBytes);
    if (!piece) return a;
    std::optional<std::string> version;
    try {
        version = Message(*piece).get(proto::key::Version);
    } catch (const MessageParseError&) {
    }
    // Text that does not parse and a message without the key both end here.
    if (!version) {
        a.outcome = Outcome::BadClient;
        return a;
    }
    a.clientVersion = *version;
    a.outcome = *version == serverVersion ? Outcome::Accepted : Outcome::VersionMismatch;
    return a;
}

bool askPrepared(TcpSocket& socket, engine::Clock& clock, int deadlineMs, size_t maxBytes) {
    const auto deadline = clock.now() + std::chrono::milliseconds(deadlineMs);
    if (socket.write("Identify|available:GameReady$") != TcpSocket::Io::Data) return false;
    // Any reply counts (the client echoes the notice); it is read whole, so none of it is left for the match.
    return readPiece(socket, clock, deadline, maxBytes).has_value();
}

void denyClient(TcpSocket& socket) {
    // The result is ignored, since the connection is closed either way.
    socket.write(proto::kRefusedCloseText);
    socket.shutdown();
}

}  // namespace net::handshake
