#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 耀: heals itself as much as each other card of its side is healed; as a hero the target gains power from
// every heal, twice.
class The_Light : public BattleCard, public ActionListener<MinorHealEvent> {
  public:
    int A_cardID() const override { return 42; }
    void C_useSkill() override {}
    bool TriggerUserSkill(int useTime, Minor* target) override;
    void onEnable() override { listen<MinorHealEvent>(this); }
    void onEventCallBack(MinorHealEvent& e) override;
    int piority() const override { return -1; }

    static constexpr int kHeroUses = 2;
};

}  // namespace server
