#pragma once
// Level 1-2, coins, card attributes and protection. Its opponent, scene, set-up, overlay and reward are the
// data file "Story/Level1_2".

#include "story/levels/StoryLevel.h"

class Level1_2 final : public StoryLevelOf<Level1_2> {
  public:
    static constexpr const char* kName = "Level1_2";

    // The level's rule pack.
    class Pack1_2 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack1_2;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
