#pragma once
// Level 2-3, the patrol's bounty. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_3".

#include "story/levels/StoryLevel.h"

class Level2_3 final : public StoryLevelOf<Level2_3> {
  public:
    static constexpr const char* kName = "Level2_3";

    // The level's rule pack.
    class Pack2_3 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack2_3;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
