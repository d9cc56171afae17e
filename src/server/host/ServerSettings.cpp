/*
 * Builds the settings of the two servers in two steps: a factory copies the process-wide defaults
 * into a fresh object, and withDefaults later fills what is still unset.
 */
#include "server/host/ServerSettings.h"

#include "data/GameDatabase.h"
#include "server/GamePacks.h"
#include "server/game/GameServices.h"

namespace net {

ServerDefaults& serverDefaults() {
    // Created on the first call; callers get a reference, so their changes are seen by later
    // factory calls.
    static ServerDefaults d;
    return d;
}

ServerSettings ServerSettings::singlePlayer() {
    const ServerDefaults& d = serverDefaults();
    ServerSettings s;
    s.port = d.singlePlayerPort;
    s.bindAddress = "127.0.0.1";
    s.match.clock = d.singlePlayerClock;
    return s;
}

ServerSettings ServerSettings::localNetwork() {
    const ServerDefaults& d = serverDefaults();
    ServerSettings s;
    s.port = d.localNetworkPort;
    s.bindAddress = "0.0.0.0";
    s.match.clock = d.localNetworkClock;
    s.pack = d.localNetworkPack;
    return s;
}

ServerSettings ServerSettings::withDefaults() const {
    // Works on a copy, so the original keeps its unset members.
    ServerSettings s = *this;
    if (s.bindAddress.empty()) s.bindAddress = "127.0.0.1";
    if (!s.clock) s.clock = engine::clockPtr();
    if (!s.version) s.version = [] { return GameDatabase::version; };
    if (!s.pack) s.pack = [] { return std::make_shared<server::DefaultPack>(); };
    s.match = server::gameServices(s.match);
    return s;
}

}  // namespace net
