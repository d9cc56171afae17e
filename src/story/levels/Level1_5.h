#pragma once
// Level 1-5, moving a placed card onto the shelter. Its opponent, scene, set-up, overlay and reward are the
// data file "Story/Level1_5".

#include "story/levels/FightCoinsPack.h"
#include "story/levels/StoryLevel.h"

class Level1_5 final : public StoryLevelOf<Level1_5> {
  public:
    static constexpr const char* kName = "Level1_5";

    // The level's rule pack. After round 1's fight the opponent pays 1 coin, after round 2's 2 (a payment it
    // cannot make is refused: its coins stay).
    class Pack1_5 final : public FightCoinsPack {
      public:
        explicit Pack1_5(std::shared_ptr<const LevelData> level)
            : FightCoinsPack(std::move(level), {{1, 1, false, -1}, {2, 2, false, -2}}, 5) {}
    };
    using Pack = Pack1_5;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
