/*
 * Each call appends a new HighStoneTowerBuff, so calls share no instance.
 */
#include "server/terrain/SE_HighStoneTower.h"

#include "server/terrain/SE_HighStoneTower.HighStoneTowerBuff.h"

void SE_HighStoneTower::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<HighStoneTowerBuff>());
}
