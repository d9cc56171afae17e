#pragma once
// Level 1-4, selling and terrain. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level1_4".

#include "story/levels/FightCoinsPack.h"
#include "story/levels/StoryLevel.h"

class Level1_4 final : public StoryLevelOf<Level1_4> {
  public:
    static constexpr const char* kName = "Level1_4";

    // The level's rule pack. After the fights of rounds 2 and 4 the opponent gets 1 coin.
    class Pack1_4 final : public FightCoinsPack {
      public:
        explicit Pack1_4(std::shared_ptr<const LevelData> level)
            : FightCoinsPack(std::move(level), {{2, 2}, {4, 4}}, 5) {}
    };
    using Pack = Pack1_4;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_4() const { return battleScript(); }
};
