#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 100 enemy cards killed.
class Kill_II : public KillAchievement {
  public:
    Kill_II() : KillAchievement(100) {}
};

}  // namespace client
