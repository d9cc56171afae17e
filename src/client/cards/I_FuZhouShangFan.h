#pragma once
// Display card 浮舟商贩 (card 12), whose skill earns a coin: the coin picture ("AnimPic") grows over
// the card, then flies down and shrinks, timed on a worker thread with every step on the main thread.

#include <memory>

#include "client/Minor.h"
#include "core/ThreadOwner.h"

namespace client {

class I_FuZhouShangFan final : public MinorOf<12> {
  public:
    static constexpr int kGrowSteps = 20, kGrowMs = 10;
    static constexpr int kFlySteps = 50, kFlyMs = 20;

    void C_useSkill() override;
    // The animation's worker ends with the card.
    void onDestroy() override;

  private:
    std::shared_ptr<ThreadOwner::Thread> coins_;
};

}  // namespace client
