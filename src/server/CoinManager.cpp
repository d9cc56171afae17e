#include "server/CoinManager.h"

#include "server/GameController.h"

namespace server {

namespace {
Message coinMessage(int total) {
    Message m;
    m.setIdentity("GameData");
    m.add("type", "coin").add("value", total);
    return m;
}
}  // namespace

bool CoinManager::changeRedCoin(int amount) {
    if (redCoin + amount < 0) return false;
    redCoin += amount;
    if (controller) controller->player1Send(coinMessage(redCoin));
    return true;
}

bool CoinManager::changeBlueCoin(int amount) {
    if (blueCoin + amount < 0) return false;
    blueCoin += amount;
    if (controller) controller->player2Send(coinMessage(blueCoin));
    return true;
}

void CoinManager::onNewRound(int amount) {
    changeRedCoin(amount);
    changeBlueCoin(amount);
}

}  // namespace server
