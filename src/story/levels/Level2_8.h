#pragma once
// Level 2-8, the dark seal. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_8".

#include "story/levels/LateCoinPack.h"
#include "story/levels/StoryLevel.h"

class Level2_8 final : public StoryLevelOf<Level2_8> {
  public:
    static constexpr const char* kName = "Level2_8";

    // The level's rule pack: the opponent gains 1 coin after every fight from round 4.
    class Pack2_8 final : public LateCoinPack {
      public:
        explicit Pack2_8(std::shared_ptr<const LevelData> level) : LateCoinPack(std::move(level), 3) {}
    };
    using Pack = Pack2_8;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
