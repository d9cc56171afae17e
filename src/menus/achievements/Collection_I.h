#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 10 card copies gained.
class Collection_I : public CollectionAchievement {
  public:
    Collection_I() : CollectionAchievement(10) {}
};

}  // namespace client
