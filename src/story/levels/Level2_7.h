#pragma once
// Level 2-7, the travelling trader. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_7".

#include "story/levels/StoryLevel.h"

class Level2_7 final : public StoryLevelOf<Level2_7> {
  public:
    static constexpr const char* kName = "Level2_7";

    // The level's rule pack.
    class Pack2_7 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack2_7;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
