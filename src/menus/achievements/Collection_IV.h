#pragma once
#include "menus/achievements/AchievementShapes.h"

namespace client {

// 100 card copies gained.
class Collection_IV : public CollectionAchievement {
  public:
    Collection_IV() : CollectionAchievement(100) {}
};

}  // namespace client
