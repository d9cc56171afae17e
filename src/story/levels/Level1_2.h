#pragma once
// Level 1-2, coins, card attributes and protection. Its opponent, scene, set-up, overlay and reward are the
// data file "Story/Level1_2".

#include "story/levels/FightCoinsPack.h"
#include "story/levels/StoryLevel.h"

class Level1_2 final : public StoryLevelOf<Level1_2> {
  public:
    static constexpr const char* kName = "Level1_2";

    // The level's rule pack. After round 1's fight the opponent gets 10 coins, after round 2's the player 2.
    class Pack1_2 final : public FightCoinsPack {
      public:
        explicit Pack1_2(std::shared_ptr<const LevelData> level)
            : FightCoinsPack(std::move(level), {{1, 1, false, 10}, {2, 2, true, 2}}, 5) {}
    };
    using Pack = Pack1_2;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
