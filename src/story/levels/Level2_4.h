#pragma once
// Level 2-4, the altar. Its opponent, scene, set-up, overlay and reward are the data file "Story/Level2_4".

#include "story/levels/StoryLevel.h"

class Level2_4 final : public StoryLevelOf<Level2_4> {
  public:
    static constexpr const char* kName = "Level2_4";

    // The level's rule pack.
    class Pack2_4 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack2_4;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
