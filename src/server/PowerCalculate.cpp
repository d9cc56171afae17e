#include "server/PowerCalculate.h"

#include <algorithm>
#include <limits>

#include "server/CoinManager.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/Minor.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGrid.h"

namespace server {

namespace {
std::string terrainClass(ServerGrid* cell) {
    if (!cell || !cell->getEnvironment()) return {};
    return cell->getEnvironment()->className();
}
}  // namespace

float PowerCalculate::PowerPiority(Minor* m) {
    GameController* game = m ? m->getController() : nullptr;
    if (!game) return 0;
    bool side = m->getIsRed();
    int a = 0, b = 0;
    for (Minor* c : game->board->getOneSideMinor(side)) {
        a = std::max(a, c->getcurrentPower());
        b = std::max(b, c->getcurrentHealth());
    }
    int coins = game->coinManager->getCoin(side);
    for (Minor* c : game->minorPool->getMinorsInShop(side)) {
        if (c->getLevel() > coins) continue;
        a = std::max(a, c->getcurrentPower());
        b = std::max(b, c->getcurrentHealth());
    }
    // With no power or no health to compare against there is no measure: the worth built on it is
    // not a number, which is above no score, so the placement never chooses the card.
    if (a == 0 || b == 0) return std::numeric_limits<float>::quiet_NaN();
    float v = static_cast<float>(m->getcurrentHealth()) / static_cast<float>(b) +
              static_cast<float>(m->getcurrentPower()) / static_cast<float>(a);
    return std::min(v, 2.0f) * 0.5f;
}

float PowerCalculate::SkillPiority(ServerGrid* cell) {
    auto t = terrainClass(cell);
    return (t == "SE_SlimeFarm" || t == "SE_IcyTree" || t == "SE_IcyMountain") ? 0.0f : 1.0f;
}

float PowerCalculate::EnvironmentPiority(ServerGrid* cell) {
    auto t = terrainClass(cell);
    // Both fire lands burn alike: the one of terrain generation and the one card skills lay.
    if (t == "SE_FireLand" || t == "server.SE_FireLand" || t == "SE_Shadow") return 0.0f;
    if (t == "SE_SwordShop" || t == "SE_FireTree") return 1.0f;
    return 0.5f;
}

float PowerCalculate::ActionPiority(Grid* cell) {
    if (!cell) return 0;
    return 1.0f - static_cast<float>((3 * cell->getX() + cell->getY() - 3) / 9);
}

float PowerCalculate::SafetyPiority(ServerGrid* cell) {
    if (!cell) return 0;
    GamingBoard* board = cell->getGamingBoard();
    int h = 1;
    for (Minor* c : board->getOneSideMinor(cell->isP1())) h = std::max(h, c->getcurrentHealth());
    int s = 0;
    for (int x = 1; x < cell->getX(); ++x)
        if (Minor* c = board->getMinor(cell->isP1(), cell->getY(), x)) s += c->getcurrentHealth();
    return std::min(static_cast<float>(s) / static_cast<float>(h), 1.0f);
}

}  // namespace server
