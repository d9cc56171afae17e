#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 50 card copies gained.
class Collection_III : public CollectionAchievement {
  public:
    Collection_III() : CollectionAchievement(50) {}
};

}  // namespace client
