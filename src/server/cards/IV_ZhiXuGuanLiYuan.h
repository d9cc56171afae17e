#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 秩序管理员: at every fight start every card on the board gets its skill at its second turn.
class IV_ZhiXuGuanLiYuan : public BattleCard, public ActionListener<FightStartEvent> {
  public:
    int A_cardID() const override { return 37; }
    void C_useSkill() override {}
    void onEnable() override { listen<FightStartEvent>(this); }
    void onEventCallBack(FightStartEvent& e) override;
    int piority() const override { return 4; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
