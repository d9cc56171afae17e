/*
 * Adds a losing condition to the bounty pack: the inherited death handling runs first, then the
 * dead card is compared with the escorted one.
 */
#include "story/levels/Level2_1.h"

#include "server/ActionController.h"
#include "server/GameController.h"
#include "server/ServerGameDataManager.h"

void Level2_1::Pack2_1::onEventCallBack(server::MinorDeathEvent& e) {
    BountyPack::onEventCallBack(e);
    // The null test keeps a pack without an escorted card from matching an event that carries no
    // card.
    if (e.getMinor() == xun() && xun()) {
        m_controller->dataManager->setHealth(true, 0);
        m_controller->actionController->set_winner(false, 4);
    }
}
