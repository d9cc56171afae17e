/*
 * Appends one new PineMountainBuff, which makes the healing roll itself.
 */
#include "server/terrain/SE_PineMountain.h"

#include "server/terrain/SE_PineMountain.PineMountainBuff.h"

void SE_PineMountain::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<PineMountainBuff>());
}
