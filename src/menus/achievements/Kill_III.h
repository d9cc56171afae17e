#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 200 enemy cards killed.
class Kill_III : public KillAchievement {
  public:
    Kill_III() : KillAchievement(200) {}
};

}  // namespace client
