#pragma once
// Level 2-7, the travelling trader. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_7".

#include "story/levels/LateCoinPack.h"
#include "story/levels/StoryLevel.h"

class Level2_7 final : public StoryLevelOf<Level2_7> {
  public:
    static constexpr const char* kName = "Level2_7";

    // The level's rule pack: the opponent gains 1 coin after every fight from round 3.
    class Pack2_7 final : public LateCoinPack {
      public:
        explicit Pack2_7(std::shared_ptr<const LevelData> level) : LateCoinPack(std::move(level), 2) {}
        void onGameEnded() override;
    };
    using Pack = Pack2_7;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
