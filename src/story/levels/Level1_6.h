#pragma once
// Level 1-6, the mentor's stand and the order in which cells act. Its opponent, scene, set-up, overlay and
// reward are the data file "Story/Level1_6".

#include "story/levels/StoryLevel.h"

class Level1_6 final : public StoryLevelOf<Level1_6> {
  public:
    static constexpr const char* kName = "Level1_6";

    // The level's rule pack.
    class Pack1_6 final : public StoryPack {
      public:
        using StoryPack::StoryPack;
    };
    using Pack = Pack1_6;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
