#pragma once
// The rule pack of a level whose opponent gains 1 coin after every fight of a round above a given
// one (fight finish, priority 1). Levels 2-7 (above 2) and 2-8 (above 3) derive it.

#include <memory>

#include "server/ActionEvents.h"
#include "server/ActionListener.h"
#include "story/levels/StoryPack.h"

class LateCoinPack : public StoryPack, public server::ActionListener<server::FightFinishEvent> {
  public:
    LateCoinPack(std::shared_ptr<const LevelData> level, int above)
        : StoryPack(std::move(level)), above_(above) {}
    void onEventCallBack(server::FightFinishEvent& e) override;
    int piority() const override { return 1; }

  protected:
    void listen() override;

  private:
    int above_;
};
