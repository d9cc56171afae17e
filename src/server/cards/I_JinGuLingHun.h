#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 禁锢灵魂: the first damage aimed at it is cancelled, and it gains +2 power for good.
class I_JinGuLingHun : public BattleCard,
                       public ActionListener<MinorDamagedEvent>,
                       public ActionListener<MinorDamagedByMinorEvent> {
  public:
    int A_cardID() const override { return 11; }
    void C_useSkill() override {}
    // On both damage lists: a hit from a card reaches it among the damaged-by-card listeners, ahead of
    // the plain damage listeners of its priority (a shield it wears is not spent on the hit it
    // cancels). Its guard makes the second hearing of that hit, on the plain list, a no-op.
    void onEnable() override {
        listen<MinorDamagedEvent>(this);
        listen<MinorDamagedByMinorEvent>(this);
    }
    void onEventCallBack(MinorDamagedEvent& e) override;
    void onEventCallBack(MinorDamagedByMinorEvent& e) override { guard(e); }
    int piority() const override { return 1; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    bool spent() const { return kd; }

  private:
    void guard(MinorDamagedEvent& e);
    // The one-time protection has been used.
    bool kd = false;
};

}  // namespace server
