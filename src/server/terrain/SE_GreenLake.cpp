/*
 * Appends a HealthChange of 1, locked so it cannot be stripped.
 */
#include "server/terrain/SE_GreenLake.h"

#include "server/buffs/HealthChange.h"

void SE_GreenLake::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<server::HealthChange>(1, server::BuffTag::Locked));
}
