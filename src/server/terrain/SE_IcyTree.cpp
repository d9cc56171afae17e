/*
 * Appends one new Silenced buff with the Locked tag to the list.
 */
#include "server/terrain/SE_IcyTree.h"

#include "server/buffs/Silenced.h"

void SE_IcyTree::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<server::Silenced>(server::BuffTag::Locked));
}
