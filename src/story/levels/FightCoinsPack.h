#pragma once
// The rule pack of a level that pays coins after chosen fights (fight finish, at the level's
// priority): a table of payments, each to one side after every fight of a round in its range. A
// payment a side cannot make (taking more coins than it has) is refused and its coins stay. Levels 1-2,
// 1-4 and 1-5 derive it with their own tables, LateCoinPack (2-7, 2-8) with an open range.

#include <climits>
#include <memory>
#include <vector>

#include "server/ActionEvents.h"
#include "server/ActionListener.h"
#include "story/levels/StoryPack.h"

class FightCoinsPack : public StoryPack, public server::ActionListener<server::FightFinishEvent> {
  public:
    struct Payment {
        int fromRound, toRound = INT_MAX;  // the rounds whose fights pay, both included
        bool toPlayer = false;             // else to the opponent
        int amount = 1;
    };
    FightCoinsPack(std::shared_ptr<const LevelData> level, std::vector<Payment> payments, int priority)
        : StoryPack(std::move(level)), payments_(std::move(payments)), priority_(priority) {}
    void onEventCallBack(server::FightFinishEvent& e) override;
    int piority() const override { return priority_; }

  protected:
    void listen() override;

  private:
    std::vector<Payment> payments_;
    int priority_;
};
