/*
 * Passes a rule pack's requests on to its match; EnvironmentLoading needs the match bound first,
 * while setLife and onlyHeldCards also cope with an unbound pack.
 */
#include "server/GamePacks.h"

#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/ServerGameDataManager.h"

namespace server {

void GamePacks::setLife(bool isP1, int health) {
    if (m_controller) m_controller->dataManager->setHealth(isP1, health);
}

void DefaultPack::EnvironmentLoading() {
    m_controller->board->generateRandomEnvironment();
}

bool DefaultPack::onlyHeldCards() const {
    return m_controller && !m_controller->isBotPlaying;
}

}  // namespace server
