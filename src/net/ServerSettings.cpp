/*
 * Builds settings for a server on loopback or on every IPv4 interface, and fills in what a caller
 * left empty.
 */
#include "net/ServerSettings.h"

#include "data/GameDatabase.h"
#include "net/Protocol.h"
#include "server/GamePacks.h"

namespace net {

ServerSettings ServerSettings::singlePlayer() {
    ServerSettings s;
    s.port = proto::kSinglePlayerPort;
    s.bindAddress = "127.0.0.1";
    return s;
}

ServerSettings ServerSettings::localNetwork() {
    ServerSettings s;
    s.port = proto::kLocalNetworkPort;
    s.bindAddress = "0.0.0.0";
    return s;
}

// Works on a copy, and values already supplied are kept.
ServerSettings ServerSettings::withDefaults() const {
    ServerSettings s = *this;
    if (s.bindAddress.empty()) s.bindAddress = "127.0.0.1";
    if (!s.clock) s.clock = engine::clockPtr();
    // The lambda reads the version when called, not when the settings are made.
    if (!s.version) s.version = [] { return GameDatabase::version; };
    if (!s.pack) s.pack = [] { return std::make_shared<server::DefaultPack>(); };
    return s;
}

}  // namespace net
