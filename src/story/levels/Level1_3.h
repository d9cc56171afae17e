#pragma once
// Level 1-3, protection and the hero skill. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level1_3".

#include "story/levels/StoryLevel.h"

class Level1_3 final : public StoryLevelOf<Level1_3> {
  public:
    static constexpr const char* kName = "Level1_3";

    // The level's rule pack.
    class Pack1_3 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack1_3;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_3() const { return battleScript(); }
};
