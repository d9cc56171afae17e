/*
 * Each call appends a new CorrosiveValleyBuff, so calls share no instance.
 */
#include "server/terrain/SE_CorrosiveValley.h"

#include "server/terrain/SE_CorrosiveValley.CorrosiveValleyBuff.h"

void SE_CorrosiveValley::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<CorrosiveValleyBuff>());
}
