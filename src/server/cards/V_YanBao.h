#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 炎爆: it never attacks; its skill deals 8 Skill damage to a random enemy.
class V_YanBao : public BattleCard, public ActionListener<MinorActionEvent> {
  public:
    int A_cardID() const override { return 30; }
    void C_useSkill() override;
    void onEnable() override { listen<MinorActionEvent>(this); }
    // Its own turns without the skill are cancelled.
    void onEventCallBack(MinorActionEvent& e) override;
    int piority() const override { return 2; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
