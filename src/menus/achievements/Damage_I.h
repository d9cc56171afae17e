#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 100 damage dealt to enemy cards.
class Damage_I : public DamageAchievement {
  public:
    Damage_I() : DamageAchievement(EventCenter::GAME_EVENT::EnemyMinorDamagedByMinor, 100) {}
};

}  // namespace client
