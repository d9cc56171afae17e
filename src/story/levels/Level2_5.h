#pragma once
// Level 2-5, the sea of fire. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_5".

#include "story/levels/StoryLevel.h"

class Level2_5 final : public StoryLevelOf<Level2_5> {
  public:
    static constexpr const char* kName = "Level2_5";

    // The level's rule pack.
    class Pack2_5 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack2_5;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
