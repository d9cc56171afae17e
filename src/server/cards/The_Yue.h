#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 月: its hits punish weaker cards; as a hero every enemy loses power at the next fight, as often as it is
// used.
class The_Yue : public BattleCard,
                public ActionListener<MinorDamagedByMinorEvent>,
                public ActionListener<FightStartEvent> {
  public:
    int A_cardID() const override { return 50; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorDamagedByMinorEvent>(this); }
    // Each use registers one more fight-start listener; it is never counted.
    bool TriggerUserSkill(int useTime, Minor* target) override;
    // On the board: its hits on weaker cards do 1 more, other victims lose 1 power for the fight.
    void onEventCallBack(MinorDamagedByMinorEvent& e) override;
    // As a hero: at the next fight start every enemy -1 power for the fight, once per use.
    void onEventCallBack(FightStartEvent& e) override;
    int piority() const override { return 3; }
};

}  // namespace server
