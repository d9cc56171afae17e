#pragma once
// Level 2-3, the patrol. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_3".

#include "story/levels/BountyPack.h"
#include "story/levels/StoryLevel.h"

class Level2_3 final : public StoryLevelOf<Level2_3> {
  public:
    static constexpr const char* kName = "Level2_3";

    // The level's rule pack: the death bounty.
    class Pack2_3 final : public BountyPack {
      public:
        using BountyPack::BountyPack;
    };
    using Pack = Pack2_3;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
