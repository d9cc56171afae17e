#pragma once
// The base every catalogue terrain derives: the terrain's id in the terrain table, and its name read
// from that row when the terrain is built (a terrain whose row is missing cannot be built).

#include <string>

#include "server/SmallEnvironment.h"

namespace server {

// The `Name` of the terrain row with that id; throws when there is no such row.
std::string terrainRowName(int envId);

template <int EnvID>
class SmallEnvironmentOf : public SmallEnvironment {
  public:
    SmallEnvironmentOf() { m_name = terrainRowName(EnvID); }
    int A_cardID() const final { return EnvID; }
    static constexpr int kEnvID = EnvID;
};

}  // namespace server
