#pragma once
// Level 1-6, the mentor's stand and the order in which cells act. Its opponent, scene, set-up, overlay and
// reward are the data file "Story/Level1_6".

#include "server/ActionEvents.h"
#include "server/ActionListener.h"
#include "story/levels/StoryLevel.h"

class Level1_6 final : public StoryLevelOf<Level1_6> {
  public:
    static constexpr const char* kName = "Level1_6";

    // The level's rule pack.
    class Pack1_6 final : public StoryPack, public server::ActionListener<server::FightFinishEvent> {
      public:
        using StoryPack::StoryPack;
        // After every fight, won or lost, one new dark grimoire joins the opponent's deck.
        void onEventCallBack(server::FightFinishEvent& e) override;
        int piority() const override { return 5; }

      protected:
        void listen() override;
    };
    using Pack = Pack1_6;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
