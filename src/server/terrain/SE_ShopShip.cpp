/*
 * Appends one new ShopShipBuff bound to no card yet.
 */
#include "server/terrain/SE_ShopShip.h"

#include "server/terrain/SE_ShopShip.ShopShipBuff.h"

void SE_ShopShip::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<ShopShipBuff>());
}
