#pragma once
// Its card takes at most 1 damage at a time. The same as the shelter's.

#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_TravelBase.h"

class SE_TravelBase::ShelterBuff final : public server::EnviornmentBuff,
                                         public server::ActionListener<server::MinorDamagedEvent> {
  public:
    std::string name() const override { return "LightShelter"; }
    std::string display() const override { return "圣光庇护"; }
    std::string description() const override { return "至多受到一点伤害"; }
    void onEventCallBack(server::MinorDamagedEvent& e) override;
    int piority() const override { return 1; }

  protected:
    void onBuffEnable() override;
    void onBuffDisable() override;
};
