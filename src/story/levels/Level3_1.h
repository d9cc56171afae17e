#pragma once
// Level 3-1, the curse gang. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level3_1".

#include "story/levels/StoryLevel.h"

class Level3_1 final : public StoryLevelOf<Level3_1> {
  public:
    static constexpr const char* kName = "Level3_1";

    // The level's rule pack.
    class Pack3_1 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack3_1;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
