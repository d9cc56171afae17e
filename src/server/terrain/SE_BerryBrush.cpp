/*
 * Appends a RecoverEveryRound of 1, new on each call.
 */
#include "server/terrain/SE_BerryBrush.h"

#include "server/buffs/RecoverEveryRound.h"

void SE_BerryBrush::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<server::RecoverEveryRound>(1));
}
