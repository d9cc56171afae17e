/*
 * Builds a new LightMountainBuff on each call, so two cells never share its used-up flag.
 */
#include "server/terrain/SE_LightMountain.h"

#include "server/terrain/SE_LightMountain.LightMountainBuff.h"

void SE_LightMountain::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<LightMountainBuff>());
}
