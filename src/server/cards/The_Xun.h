#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 迅: attacks of burning cards on it are put out and do 1; as a hero, each lost fight sets an opponent's cell
// burning.
class The_Xun : public BattleCard,
                public ActionListener<MinorDamagedByMinorEvent>,
                public ActionListener<FightFinishEvent> {
  public:
    int A_cardID() const override { return 43; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorDamagedByMinorEvent>(this); }
    void InitUserSkill() override { listen<FightFinishEvent>(this); }
    // On the board: an attack of a burning card on it is put out and does 1.
    void onEventCallBack(MinorDamagedByMinorEvent& e) override;
    // As a hero: after each lost fight a burning land on an opponent's cell.
    void onEventCallBack(FightFinishEvent& e) override;
    int piority() const override { return 1; }

    // Chances that a walk over the opponent's cells stops at an unlocked or a locked cell.
    static constexpr double kUnlockedAbove = 0.7;
    static constexpr double kLockedAbove = 0.95;
};

}  // namespace server
