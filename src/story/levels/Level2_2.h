#pragma once
// Level 2-2, the energy storm. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_2".

#include "server/ActionEvents.h"
#include "server/ActionListener.h"
#include "story/levels/StoryLevel.h"

class Level2_2 final : public StoryLevelOf<Level2_2> {
  public:
    static constexpr const char* kName = "Level2_2";

    // The level's rule pack: when the fight of round 2 starts, two new V_YanBao join the player's
    // deck (fight start, priority 5).
    class Pack2_2 final : public StoryPack, public server::ActionListener<server::FightStartEvent> {
      public:
        using StoryPack::StoryPack;
        void onEventCallBack(server::FightStartEvent& e) override;
        int piority() const override { return 5; }
        void onGameEnded() override;

      protected:
        void listen() override;
    };
    using Pack = Pack2_2;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
