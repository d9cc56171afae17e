/*
 * Appends one new MountainCampBuff, which carries the terrain's whole effect.
 */
#include "server/terrain/SE_MountainCamp.h"

#include "server/terrain/SE_MountainCamp.MountainCampBuff.h"

void SE_MountainCamp::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<MountainCampBuff>());
}
