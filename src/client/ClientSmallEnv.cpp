/*
 * Builds a terrain in two steps: the registry constructs the class by name, then load takes the id
 * that class reports to fetch its row, whose Name in turn picks the picture.
 */
#include "client/ClientSmallEnv.h"

#include "client/terrain/TerrainRegistry.h"
#include "data/GameDatabase.h"
#include "engine/Resources.h"
#include "ui/ResourceLoader.h"

namespace client {

void ClientSmallEnv::load() {
    data = GameDatabase::LoadSmallEnv(A_cardID());
    m_sp = engine::resources().loadSprite("Image/Environments/" + data.Name);
    if (!m_sp) m_sp = ResourceLoader::LoadImage("Environments", "NoEnv");
}

std::unique_ptr<ClientSmallEnv> ClientSmallEnv::getType(const std::string& className) {
    auto env = TerrainRegistry::game().create(className);
    if (env) env->load();
    return env;
}

std::vector<std::pair<std::string, int>> ClientSmallEnv::classes() {
    return TerrainRegistry::game().classes();
}

}  // namespace client
