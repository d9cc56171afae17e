#pragma once
// Level 2-5, the sea of fire. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_5".

#include "server/ActionEvents.h"
#include "server/ActionListener.h"
#include "story/levels/StoryLevel.h"

class Level2_5 final : public StoryLevelOf<Level2_5> {
  public:
    static constexpr const char* kName = "Level2_5";

    // The level's rule pack: after every fight from round 2, three draws over all eighteen cells, each
    // drawn cell a new SE_FireLand (fight finish, priority -2). The draws come from the match's card
    // stream, so a battle repeats from its seed.
    class Pack2_5 final : public StoryPack, public server::ActionListener<server::FightFinishEvent> {
      public:
        static constexpr int kDraws = 3;
        using StoryPack::StoryPack;
        void onEventCallBack(server::FightFinishEvent& e) override;
        int piority() const override { return -2; }

      protected:
        void listen() override;
    };
    using Pack = Pack2_5;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
