/*
 * Appends a CooldownMaxChange of 1 with the Locked tag, built anew on each call.
 */
#include "server/terrain/SE_NormalForest.h"

#include "server/buffs/CooldownMaxChange.h"

void SE_NormalForest::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<server::CooldownMaxChange>(1, server::BuffTag::Locked));
}
