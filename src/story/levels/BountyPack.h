#pragma once
// The rule pack of a level with a death bounty: each of the opponent's cards that dies gives the
// opponent 1 coin (card death, priority 5). Levels 2-1 and 2-3 derive it.

#include "server/ActionEvents.h"
#include "server/ActionListener.h"
#include "story/levels/StoryPack.h"

class BountyPack : public StoryPack, public server::ActionListener<server::MinorDeathEvent> {
  public:
    using StoryPack::StoryPack;
    void onEventCallBack(server::MinorDeathEvent& e) override;
    int piority() const override { return 5; }

  protected:
    void listen() override;
};
