/*
 * Changes a side's coins and tells that side alone its new total, not the difference.
 */
#include "server/CoinManager.h"

#include "net/Protocol.h"
#include "server/GameController.h"
#include "server/Wire.h"

namespace server {

namespace {
Message coinMessage(int total) {
    return wire::typed(proto::id::GameData, proto::type::Coin).add(proto::key::Value, total);
}
}  // namespace

bool CoinManager::changeRedCoin(int amount) {
    // Checked before anything is stored: with 3 coins, -3 leaves 0, while -4 would give -1 and is
    // refused.
    if (redCoin + amount < 0) return false;
    redCoin += amount;
    // Null after destroy(): the total still changes, unsent.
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
