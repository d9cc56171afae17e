/*
 * Each call appends a new IcyMountainBuff to the caller's list.
 */
#include "server/terrain/SE_IcyMountain.h"

#include "server/terrain/SE_IcyMountain.IcyMountainBuff.h"

void SE_IcyMountain::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<IcyMountainBuff>());
}
