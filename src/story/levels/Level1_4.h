#pragma once
// Level 1-4, selling and terrain. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level1_4".

#include "server/ActionEvents.h"
#include "server/ActionListener.h"
#include "story/levels/StoryLevel.h"

class Level1_4 final : public StoryLevelOf<Level1_4> {
  public:
    static constexpr const char* kName = "Level1_4";

    // The level's rule pack.
    class Pack1_4 final : public StoryPack, public server::ActionListener<server::FightFinishEvent> {
      public:
        using StoryPack::StoryPack;
        // After the fights of rounds 2 and 4 the opponent gets 1 coin.
        void onEventCallBack(server::FightFinishEvent& e) override;
        int piority() const override { return 5; }

      protected:
        void listen() override;
    };
    using Pack = Pack1_4;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_4() const { return battleScript(); }
};
