/*
 * Plays a side without a connection: each server message is matched by identity and type, and the
 * answer is sent before the call returns. The deck data is copied from the AIEnemy, which need not
 * outlive the player.
 */
#include "server/ai/AIPlayer.h"

#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/ServerGameDataManager.h"
#include "server/Wire.h"
#include "server/ai/AIBaseScript.h"
#include "server/ai/AIEnemy.h"

namespace server {

AIPlayer::AIPlayer(std::shared_ptr<AIBaseScript> script, const AIEnemy& enemy)
    : m_script(std::move(script)),
      m_AIcontroller(this),
      life_(enemy.getLife()),
      userName_(enemy.getUserName()),
      dk(enemy.getDeckMap()) {
    for (const auto& [id, copies] : dk) names_[id] = enemy.className(id);
}

void AIPlayer::setGameController(const std::shared_ptr<GameController>& game) {
    BasePlayer::setGameController(game);
    m_AIcontroller.setGameController(game.get());
}

void AIPlayer::onActive() {
    auto game = getGame();
    if (!game) return;
    // Health is set under the match's lock, as it changes shared match data and sends messages.
    auto lk = game->lock();
    game->dataManager->setHealth(m_isP1, life_);
}

// With ids 3 (class A, two copies) and 7 (class B, one copy) the result is "A-A-B".
std::string AIPlayer::GetDeckList() const {
    std::vector<std::string> names;
    for (const auto& [id, copies] : dk)
        for (int i = 0; i < copies; ++i) names.push_back(names_.at(id));
    return wire::join(names, '-');
}

void AIPlayer::RecieveMessageFromServer(const Message& m) {
    if (isClosed || m.getIdentity().empty()) return;
    const std::string& id = m.getIdentity();
    const std::string type = m.get("type").value_or("");
    if (id == "GameData" && type == "requiredata") {
        // The hero goes first, because the deck may be the second to arrive and so let the loader
        // move on.
        SendMessageToServer(Message("GameData|type:user").add("value", GetUser()));
        SendMessageToServer(Message("GameData|type:deck").add("value", GetDeckList()));
    } else if (id == "Controller" && type == "waitingPrepared") {
        SendMessageToServer(Message("GameLoad|type:prepared"));
    } else if (id == "Controller" && (type == "gameStart" || type == "newRound")) {
        auto game = getGame();
        // The script places its cards inside this call, so the sender waits until it has finished.
        if (game && m_script) m_script->Action(game->board->getRound(), m_AIcontroller);
    }
}

}  // namespace server
