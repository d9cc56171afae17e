#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 2000 damage dealt to enemy cards.
class Damage_III : public DamageAchievement {
  public:
    Damage_III() : DamageAchievement(EventCenter::GAME_EVENT::EnemyMinorDamagedByMinor, 2000) {}
};

}  // namespace client
