/*
 * Appends a locked Flame; the -1 makes it burn without end.
 */
#include "server/terrain/SE_FireLand.h"

#include "server/buffs/Flame.h"

void SE_FireLand::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<server::Flame>(-1, server::BuffTag::Locked));
}
