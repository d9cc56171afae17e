#pragma once
// Level 1-4, selling and terrain. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level1_4".

#include "story/levels/StoryLevel.h"

class Level1_4 final : public StoryLevelOf<Level1_4> {
  public:
    static constexpr const char* kName = "Level1_4";

    // The level's rule pack.
    class Pack1_4 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack1_4;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_4() const { return battleScript(); }
};
