/*
 * Each call appends a new AshForestBuff, so calls share no instance.
 */
#include "server/terrain/SE_AshForest.h"

#include "server/terrain/SE_AshForest.AshForestBuff.h"

void SE_AshForest::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<AshForestBuff>());
}
