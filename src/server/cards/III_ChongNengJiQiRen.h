#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 充能机器人: every other ally that finishes a turn gains 1 power for good.
class III_ChongNengJiQiRen : public BattleCard, public ActionListener<MinorActionFinishEvent> {
  public:
    int A_cardID() const override { return 36; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorActionFinishEvent>(this); }
    void onEventCallBack(MinorActionFinishEvent& e) override;
    int piority() const override { return 4; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
