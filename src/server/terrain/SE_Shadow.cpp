/*
 * Appends a Curse built with -1 and tagged Locked before it enters the list.
 */
#include "server/terrain/SE_Shadow.h"

#include "server/buffs/Curse.h"

void SE_Shadow::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    auto curse = std::make_shared<server::Curse>(-1);
    curse->setTag(server::BuffTag::Locked);
    list.push_back(curse);
}
