/*
 * Pays a coin for a strengthened hit on a random enemy, or makes a plain attack when the payment
 * fails.
 */
#include "server/cards/IV_LingHunXueJiaDeMao.h"

#include <algorithm>

#include "server/CoinManager.h"

namespace server {

void IV_LingHunXueJiaDeMao::C_useSkill() {
    Minor* foe = randomEnemy();
    // Checked before paying, so no coin goes without an enemy.
    if (!foe) return;
    if (!gainCoins(-1)) {
        Attack(currentPower);
        return;
    }
    // The bonus surrounds only this hit: power 2 strikes with 5, then loses the 3 again.
    ChangePower(kPaidPower);
    affect(foe);
    attackDamage(foe, currentPower);
    ChangePower(-kPaidPower);
}

void IV_LingHunXueJiaDeMao::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    const int coins = controller && controller->coinManager ? controller->coinManager->getCoin(isRed) : 0;
    // Integer division: 5 coins give 0, 6 or more give 1.
    const float rich = static_cast<float>(std::min(coins / 6, 1));
    setTerms(terms,
             {{0.5f, Power()}, {0.5f, Skill(cell)}, {0.5f, Env(cell)}, {0.7f, Safety(cell)}, {0.7f, rich}});
}

}  // namespace server
