#pragma once
#include "core/EventCenter.h"
#include "menus/achievements/Achievement.h"

namespace client {

// The first skipped story reading (UI_EVENT.JumpReading, the story window's skip button).
class JumpRead : public Achievement {
  public:
    void Init() override {
        if (!IsUnlocked()) listen(EventCenter::UI_EVENT::JumpReading, {this, &JumpRead::onJumpReading});
    }

  private:
    void onJumpReading() { addProgress(1, 1); }
};

}  // namespace client
