#pragma once
// Level 1-1, the first battle tutorial. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level1_1".

#include "story/levels/StoryLevel.h"

class Level1_1 final : public StoryLevelOf<Level1_1> {
  public:
    static constexpr const char* kName = "Level1_1";

    // The level's rule pack.
    class Pack1_1 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack1_1;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_1() const { return battleScript(); }
};
