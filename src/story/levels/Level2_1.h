#pragma once
// Level 2-1, the escorted girl. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_1"; the set-up puts the escorted The_Xun on the player's cell (2, 1).

#include "story/levels/BountyPack.h"
#include "story/levels/StoryLevel.h"

class Level2_1 final : public StoryLevelOf<Level2_1> {
  public:
    static constexpr const char* kName = "Level2_1";

    // The level's rule pack: the death bounty, and the escorted card's death loses the battle (the
    // player's health drops to 0 and the opponent's win priority rises to 4).
    class Pack2_1 final : public BountyPack {
      public:
        using BountyPack::BountyPack;
        void onEventCallBack(server::MinorDeathEvent& e) override;
        // The escorted card.
        server::Minor* xun() const { return escorted(); }
    };
    using Pack = Pack2_1;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
