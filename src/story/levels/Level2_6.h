#pragma once
// Level 2-6, purification. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_6".

#include "story/levels/StoryLevel.h"

class Level2_6 final : public StoryLevelOf<Level2_6> {
  public:
    static constexpr const char* kName = "Level2_6";

    // The level's rule pack.
    class Pack2_6 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack2_6;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
