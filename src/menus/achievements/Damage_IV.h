#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 5000 damage dealt to enemy cards.
class Damage_IV : public DamageAchievement {
  public:
    Damage_IV() : DamageAchievement(EventCenter::GAME_EVENT::EnemyMinorDamagedByMinor, 5000) {}
};

}  // namespace client
