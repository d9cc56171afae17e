#pragma once
#include <string>

#include "core/EventCenter.h"
#include "menus/achievements/Achievement.h"

namespace client {

// The first story level finished (USERINFO_EVENT.FinishLevel with "Level1_1"; other names are
// ignored).
class TravelStart : public Achievement {
  public:
    void Init() override {
        if (!IsUnlocked())
            listen<std::string>(EventCenter::USERINFO_EVENT::FinishLevel,
                                {this, &TravelStart::onFinishLevel});
    }

  private:
    void onFinishLevel(std::string level) {
        if (level == "Level1_1") addProgress(1, 1);
    }
};

}  // namespace client
