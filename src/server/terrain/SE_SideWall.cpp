/*
 * Appends one new SideWallBuff, which does the healing.
 */
#include "server/terrain/SE_SideWall.h"

#include "server/terrain/SE_SideWall.SideWallBuff.h"

void SE_SideWall::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<SideWallBuff>());
}
