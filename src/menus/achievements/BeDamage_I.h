#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 100 damage taken by the player's cards.
class BeDamage_I : public DamageAchievement {
  public:
    BeDamage_I() : DamageAchievement(EventCenter::GAME_EVENT::MyMinorDamagedByMinor, 100) {}
};

}  // namespace client
