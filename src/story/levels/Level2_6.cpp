/*
 * Keeps two lists in step: loading records the terrain names of the player's cells while setting
 * them on fire, and later fights take one entry from each list. The cell is drawn at random but
 * the terrain comes from the front, so a terrain may return on another cell than its own.
 */
#include "story/levels/Level2_6.h"

#include "core/Log.h"
#include "server/ActionEventHandler.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/ServerGrid.h"
#include "server/SmallEnvironment.h"
#include "server/terrain/TerrainRegistry.h"

void Level2_6::Pack2_6::listen() {
    m_controller->handler->registerEvent<server::FightFinishEvent>(this);
}

void Level2_6::Pack2_6::onGameLoaded() {
    // The base set-up must run first, so that the terrain it places is what gets recorded.
    StoryPack::onGameLoaded();
    // A cell owns its terrain and retires the old one, so what is set aside is the class's name.
    grl = m_controller->board->getOneSideGirds(true);
    origin_env.clear();
    for (server::ServerGrid* cell : grl) {
        // A cell without terrain still adds an entry, which keeps both lists the same length.
        origin_env.push_back(cell->getEnvironment() ? cell->getEnvironment()->className() : "");
        cell->setEnvironment(server::TerrainRegistry::getType("SE_FireLand"));
    }
}

void Level2_6::Pack2_6::onEventCallBack(server::FightFinishEvent& e) {
    // The empty test also protects the draw and front() below once no cell is left.
    if (e.getRound() <= 1 || grl.empty()) return;
    const auto k = static_cast<size_t>(m_controller->minorRandom().Next(static_cast<int>(grl.size())));
    server::ServerGrid* cell = grl[k];
    // Copied, because the erase below destroys the stored string. With cells A, B, C and k = 1, B
    // receives A's terrain; A and C stay burning, with the terrains of B and C still to come.
    const std::string terrain = origin_env.front();
    grl.erase(grl.begin() + static_cast<std::ptrdiff_t>(k));
    origin_env.erase(origin_env.begin());
    if (auto restored = server::TerrainRegistry::getType(terrain))
        cell->setEnvironment(std::move(restored));
    else
        Log::Error(level().name + ": no terrain class \"" + terrain + "\" to restore");
}
