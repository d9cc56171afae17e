/*
 * Unregisters the fight-finish listener when the game ends, provided a controller is set.
 */
#include "story/levels/Level2_7.h"

#include "server/ActionEventHandler.h"
#include "server/GameController.h"

void Level2_7::Pack2_7::onGameEnded() {
    if (m_controller) m_controller->handler->unregisterEvent<server::FightFinishEvent>(this);
}
