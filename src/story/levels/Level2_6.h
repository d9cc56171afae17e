#pragma once
// Level 2-6, the purification. Its opponent, scene, set-up, overlay and reward are the data file
// "Story/Level2_6".

#include <string>
#include <vector>

#include "server/ActionEvents.h"
#include "server/ActionListener.h"
#include "story/levels/StoryLevel.h"

namespace server {
class ServerGrid;
}

class Level2_6 final : public StoryLevelOf<Level2_6> {
  public:
    static constexpr const char* kName = "Level2_6";

    // The level's rule pack: once the set-up has run, every cell of the player's side is set burning
    // (SE_FireLand) and its terrain set aside; after every fight from round 2, while cells burn, one
    // drawn burning cell gets the first set-aside terrain back (fight finish, priority 5). The draws
    // come from the match's card stream, so a battle repeats from its seed.
    class Pack2_6 final : public StoryPack, public server::ActionListener<server::FightFinishEvent> {
      public:
        using StoryPack::StoryPack;
        void onGameLoaded() override;
        void onEventCallBack(server::FightFinishEvent& e) override;
        int piority() const override { return 5; }

        // The set-aside terrains (class names, in the order of the player's cells) and the cells
        // still burning; both shrink by one at each restoration.
        const std::vector<std::string>& originEnv() const { return origin_env; }
        const std::vector<server::ServerGrid*>& burning() const { return grl; }

      protected:
        void listen() override;

      private:
        std::vector<std::string> origin_env;
        std::vector<server::ServerGrid*> grl;
    };
    using Pack = Pack2_6;

    // The in-battle script (one object for the whole run).
    Dialogue::Script talk1_2() const { return battleScript(); }
};
