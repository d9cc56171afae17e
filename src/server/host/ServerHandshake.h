#pragma once
// The servers' side of the "Identify" handshake: the version question, the readiness question and
// the refusal. Each question has one deadline for its whole answer, however the peer drips it.

#include <optional>
#include <string>

#include "engine/Clock.h"
#include "net/TcpSocket.h"

namespace net::handshake {

enum class Outcome {
    Accepted,         // the client's version equals the server's
    VersionMismatch,  // another version (in Answer::clientVersion)
    BadClient,        // an answer without "version"
    Failed,           // no complete answer before the deadline, a broken connection, or an oversized answer
};

struct Answer {
    Outcome outcome = Outcome::Failed;
    std::string clientVersion;
};

// The bytes before the first "$" the peer sends before the deadline (a time of the clock); none when
// the deadline passes, the connection ends or more than maxBytes arrive without a "$".
std::optional<std::string> readPiece(TcpSocket& socket, engine::Clock& clock,
                                     engine::Clock::Duration deadline, size_t maxBytes);

// Sends "Identify|available:check$" and compares the answer's "version" with the server's. The
// deadline counts from before the question is sent.
Answer askVersion(TcpSocket& socket, const std::string& serverVersion, engine::Clock& clock, int deadlineMs,
                  size_t maxBytes);

// Sends the ready notice and waits for any reply (the client's echo) before the deadline.
bool askPrepared(TcpSocket& socket, engine::Clock& clock, int deadlineMs, size_t maxBytes);

// Sends "Controller|type:close$" and closes the connection; a connection already gone is fine.
void denyClient(TcpSocket& socket);

}  // namespace net::handshake
