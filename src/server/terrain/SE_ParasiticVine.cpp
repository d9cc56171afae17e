/*
 * Appends one new ParasiticVineBuff per call, after whatever the list already holds.
 */
#include "server/terrain/SE_ParasiticVine.h"

#include "server/terrain/SE_ParasiticVine.ParasiticVineBuff.h"

void SE_ParasiticVine::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<ParasiticVineBuff>());
}
