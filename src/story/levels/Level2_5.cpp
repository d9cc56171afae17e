/*
 * Spreads fire over the board: from round 2 on, a finished fight draws cells from both sides and
 * replaces their terrain.
 */
#include "story/levels/Level2_5.h"

#include "server/ActionEventHandler.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/ServerGrid.h"
#include "server/terrain/TerrainRegistry.h"

void Level2_5::Pack2_5::listen() {
    m_controller->handler->registerEvent<server::FightFinishEvent>(this);
}

void Level2_5::Pack2_5::onEventCallBack(server::FightFinishEvent& e) {
    if (e.getRound() < 2) return;
    const std::vector<server::ServerGrid*> cells = m_controller->board->getAllGirds();
    for (int i = 0; i < kDraws; ++i) {
        // The draws are independent, so one cell can come up twice and a fight may set fewer than
        // three different cells burning.
        const int k = m_controller->minorRandom().Next(static_cast<int>(cells.size()));
        cells[static_cast<size_t>(k)]->setEnvironment(server::TerrainRegistry::getType("SE_FireLand"));
    }
}
