#pragma once
// Level 2-2, the energy storm. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_2".

#include "story/levels/StoryLevel.h"

class Level2_2 final : public StoryLevelOf<Level2_2> {
  public:
    static constexpr const char* kName = "Level2_2";

    // The level's rule pack.
    class Pack2_2 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack2_2;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
