#pragma once
// Level 1-5, moving a placed card onto the shelter. Its opponent, scene, set-up, overlay and reward are the
// data file "Story/Level1_5".

#include "story/levels/StoryLevel.h"

class Level1_5 final : public StoryLevelOf<Level1_5> {
  public:
    static constexpr const char* kName = "Level1_5";

    // The level's rule pack.
    class Pack1_5 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack1_5;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
