#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 5000 damage taken by the player's cards.
class BeDamage_IV : public DamageAchievement {
  public:
    BeDamage_IV() : DamageAchievement(EventCenter::GAME_EVENT::MyMinorDamagedByMinor, 5000) {}
};

}  // namespace client
