#pragma once
// The rule pack of a level whose opponent gains 1 coin after every fight of a round above a given
// one (fight finish, priority 1). Levels 2-7 (above 2) and 2-8 (above 3) derive it.

#include <memory>

#include "story/levels/FightCoinsPack.h"

class LateCoinPack : public FightCoinsPack {
  public:
    LateCoinPack(std::shared_ptr<const LevelData> level, int above)
        : FightCoinsPack(std::move(level), {Payment{above + 1}}, 1) {}
};
