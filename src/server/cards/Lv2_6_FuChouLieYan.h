#pragma once
#include "server/cards/BattleCard.h"
#include "server/cards/CardRef.h"

namespace server {

// 复仇烈焰: it never attacks; a card whose hit it survives is remembered, and its skill strikes that card
// with its power.
class Lv2_6_FuChouLieYan : public BattleCard,
                           public ActionListener<MinorDamagedByMinorEvent>,
                           public ActionListener<MinorActionEvent> {
  public:
    int A_cardID() const override { return 66; }
    void C_useSkill() override;
    void onEnable() override;
    void onEventCallBack(MinorDamagedByMinorEvent& e) override;
    // Its own turns without the skill are cancelled.
    void onEventCallBack(MinorActionEvent& e) override;
    int piority() const override { return 1; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    // The last card whose hit it survived, while that card is in play.
    Minor* lastAttacker() const { return target.get(controller); }

  private:
    CardRef target;
};

}  // namespace server
