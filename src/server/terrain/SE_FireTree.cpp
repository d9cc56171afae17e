/*
 * Appends a PowerChange of 1, locked so it cannot be stripped.
 */
#include "server/terrain/SE_FireTree.h"

#include "server/buffs/PowerChange.h"

void SE_FireTree::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<server::PowerChange>(1, server::BuffTag::Locked));
}
