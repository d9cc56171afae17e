#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 50 enemy cards killed.
class Kill_I : public KillAchievement {
  public:
    Kill_I() : KillAchievement(50) {}
};

}  // namespace client
