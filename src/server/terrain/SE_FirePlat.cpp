/*
 * Each call appends a new FirePlatBuff to the caller's list.
 */
#include "server/terrain/SE_FirePlat.h"

#include "server/terrain/SE_FirePlat.FirePlatBuff.h"

void SE_FirePlat::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<FirePlatBuff>());
}
