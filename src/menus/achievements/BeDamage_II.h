#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 500 damage taken by the player's cards.
class BeDamage_II : public DamageAchievement {
  public:
    BeDamage_II() : DamageAchievement(EventCenter::GAME_EVENT::MyMinorDamagedByMinor, 500) {}
};

}  // namespace client
