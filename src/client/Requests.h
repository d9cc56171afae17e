#pragma once
// The client's requests and answers to the server, spelled once, and the reading of a number from
// what the server sends.

#include <string>

#include "net/Message.h"
#include "net/Protocol.h"

namespace client {

// A message of the identity with the entry "type".
inline Message request(const char* identity, const char* type) {
    Message m;
    m.setIdentity(identity);
    m.add(proto::key::Type, type);
    return m;
}

// The decimal number under the key of a received message; throws (std::stoi) when it is missing or
// not a number.
inline int numberOf(const Message& m, const char* key) {
    return std::stoi(m.get(key).value_or(""));
}

// Sends through the game's client socket; false when the link is closed.
bool sendToServer(const Message& m);

}  // namespace client
