#pragma once
// The client's requests and answers to the server, spelled once.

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

// Sends through the game's client socket; false when the link is closed.
bool sendToServer(const Message& m);

}  // namespace client
