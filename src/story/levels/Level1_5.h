#pragma once
// Level 1-5, moving a placed card onto the shelter. Its opponent, scene, set-up, overlay and reward are the
// data file "Story/Level1_5".

#include "server/ActionEvents.h"
#include "server/ActionListener.h"
#include "story/levels/StoryLevel.h"

class Level1_5 final : public StoryLevelOf<Level1_5> {
  public:
    static constexpr const char* kName = "Level1_5";

    // The level's rule pack.
    class Pack1_5 final : public StoryPack, public server::ActionListener<server::FightFinishEvent> {
      public:
        using StoryPack::StoryPack;
        // After round 1's fight the opponent pays 1 coin, after round 2's 2 (a payment it cannot
        // make is refused: its coins stay).
        void onEventCallBack(server::FightFinishEvent& e) override;
        int piority() const override { return 5; }

      protected:
        void listen() override;
    };
    using Pack = Pack1_5;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
