#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 暗影猎手: its skill hits its target four times for 1; as a hero, once per fight an enemy left at 4 health
// takes four hits of 1.
class IV_AnYingLieShou : public BattleCard,
                         public ActionListener<MinorDamagedEvent>,
                         public ActionListener<FightStartEvent> {
  public:
    int A_cardID() const override { return 54; }
    void C_useSkill() override;
    void InitUserSkill() override;
    void onEventCallBack(MinorDamagedEvent& e) override;
    void onEventCallBack(FightStartEvent& e) override;
    int piority() const override { return -4; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    static constexpr int kHits = 4;
    // The health at which its hero power strikes.
    static constexpr int kMarkHealth = 4;
    bool firedThisFight() const { return trigg; }

  private:
    void hitFourTimes(Minor* victim);
    // Its hero effect already ran in this fight.
    bool trigg = false;
};

}  // namespace server
