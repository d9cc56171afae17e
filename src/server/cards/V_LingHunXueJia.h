#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 灵魂血甲: its skill is a chain of ever harder hits on the weakest card, going on while each hit kills.
class V_LingHunXueJia : public BattleCard, public ActionListener<MinorDeathEvent> {
  public:
    int A_cardID() const override { return 19; }
    void C_useSkill() override;
    void onEnable() override { listen<MinorDeathEvent>(this); }
    void onEventCallBack(MinorDeathEvent& e) override;
    int piority() const override { return -4; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    // The damage of its last hit (1 before its first use).
    int chainDamage() const { return dmg; }

  private:
    // The damage counter: rises before every hit, never reset.
    int dmg = 1;
    // The cards not yet hit in the current use.
    std::vector<Minor*> ms;
    // The last hit killed its target.
    bool continuing = false;
};

}  // namespace server
