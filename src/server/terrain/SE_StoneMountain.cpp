/*
 * Appends one new StoneMountainBuff, whose constructor has already set the Locked tag.
 */
#include "server/terrain/SE_StoneMountain.h"

#include "server/terrain/SE_StoneMountain.StoneMountainBuff.h"

void SE_StoneMountain::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<StoneMountainBuff>());
}
