#pragma once
#include "core/EventCenter.h"
#include "menus/achievements/Achievement.h"

namespace client {

// The first hero core skill gained (USERINFO_EVENT.GetSkill).
class Hero_I : public Achievement {
  public:
    void Init() override {
        if (!IsUnlocked()) listen<int>(EventCenter::USERINFO_EVENT::GetSkill, {this, &Hero_I::onGetSkill});
    }

  private:
    void onGetSkill(int) { addProgress(1, 1); }
};

}  // namespace client
