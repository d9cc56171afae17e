#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 25 card copies gained.
class Collection_II : public CollectionAchievement {
  public:
    Collection_II() : CollectionAchievement(25) {}
};

}  // namespace client
