#pragma once
// Level 1-3, protection and the hero skill. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level1_3".

#include "server/ActionEvents.h"
#include "server/ActionListener.h"
#include "story/levels/StoryLevel.h"

class Level1_3 final : public StoryLevelOf<Level1_3> {
  public:
    static constexpr const char* kName = "Level1_3";

    // The level's rule pack.
    class Pack1_3 final : public StoryPack, public server::ActionListener<server::MinorIntoBoardEvent> {
      public:
        using StoryPack::StoryPack;
        // Every card the opponent puts on the board is protected as it enters.
        void onEventCallBack(server::MinorIntoBoardEvent& e) override;
        int piority() const override { return 5; }

      protected:
        void listen() override;
    };
    using Pack = Pack1_3;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_3() const { return battleScript(); }
};
