/*
 * Appends one locked Flame to the land's buffs, set to stay when the fight finishes.
 */
#include "server/terrain/server/SE_FireLand.h"

#include "server/buffs/Flame.h"

namespace server {

void SE_FireLand::initBuff(std::vector<std::shared_ptr<Buff>>& list) {
    auto flame = std::make_shared<Flame>(-1, BuffTag::Locked);
    flame->setKeepWhenFinishFight(true);
    list.push_back(flame);
}

}  // namespace server
