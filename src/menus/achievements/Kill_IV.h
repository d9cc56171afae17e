#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 500 enemy cards killed.
class Kill_IV : public KillAchievement {
  public:
    Kill_IV() : KillAchievement(500) {}
};

}  // namespace client
