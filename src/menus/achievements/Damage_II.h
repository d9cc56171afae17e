#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 500 damage dealt to enemy cards.
class Damage_II : public DamageAchievement {
  public:
    Damage_II() : DamageAchievement(EventCenter::GAME_EVENT::EnemyMinorDamagedByMinor, 500) {}
};

}  // namespace client
