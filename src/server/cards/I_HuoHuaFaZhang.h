#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 火花法杖: before each of its turns its target starts burning for one turn.
class I_HuoHuaFaZhang : public BattleCard, public ActionListener<MinorActionEvent> {
  public:
    int A_cardID() const override { return 22; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorActionEvent>(this); }
    void onEventCallBack(MinorActionEvent& e) override;
    int piority() const override { return 1; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
