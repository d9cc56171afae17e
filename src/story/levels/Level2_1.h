#pragma once
// Level 2-1, the escorted girl. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_1".

#include "story/levels/StoryLevel.h"

class Level2_1 final : public StoryLevelOf<Level2_1> {
  public:
    static constexpr const char* kName = "Level2_1";

    // The level's rule pack.
    class Pack2_1 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack2_1;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
