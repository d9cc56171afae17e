#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 2000 damage taken by the player's cards.
class BeDamage_III : public DamageAchievement {
  public:
    BeDamage_III() : DamageAchievement(EventCenter::GAME_EVENT::MyMinorDamagedByMinor, 2000) {}
};

}  // namespace client
