/*
 * Each call appends a new BadShopBuff to the caller's list.
 */
#include "server/terrain/SE_BadShop.h"

#include "server/terrain/SE_BadShop.BadShopBuff.h"

void SE_BadShop::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<BadShopBuff>());
}
