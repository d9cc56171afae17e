/*
 * Refreshes its own side's shop when enabled; its skill does nothing.
 */
#include "server/cards/II_TanSuoZhe.h"

#include "server/ServerDeckPool.h"

namespace server {

void II_TanSuoZhe::onEnable() {
    // Without a controller or a pool the refresh is skipped.
    if (controller && controller->minorPool) controller->minorPool->refreshShop(isRed);
}

void II_TanSuoZhe::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.5f, Power()}});
}

}  // namespace server
