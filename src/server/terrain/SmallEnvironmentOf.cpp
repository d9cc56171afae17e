/*
 * Keeps the database lookup out of the SmallEnvironmentOf template, so its header needs no
 * database include.
 */
#include "server/terrain/SmallEnvironmentOf.h"

#include "data/GameDatabase.h"

namespace server {

std::string terrainRowName(int envId) {
    return GameDatabase::LoadSmallEnv(envId).Name;
}

}  // namespace server
