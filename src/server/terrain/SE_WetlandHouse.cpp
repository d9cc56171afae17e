/*
 * Appends one new WetlandHouseBuff, which tags itself Locked.
 */
#include "server/terrain/SE_WetlandHouse.h"

#include "server/terrain/SE_WetlandHouse.WetlandHouseBuff.h"

void SE_WetlandHouse::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<WetlandHouseBuff>());
}
