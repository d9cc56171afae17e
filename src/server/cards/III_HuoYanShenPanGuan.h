#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 火焰审判官: its skill deals 2 to every burning enemy; as a hero, the fire city's allies grow 1 health at
// every fight start.
class III_HuoYanShenPanGuan : public BattleCard, public ActionListener<FightStartEvent> {
  public:
    int A_cardID() const override { return 26; }
    void C_useSkill() override;
    void InitUserSkill() override { listen<FightStartEvent>(this); }
    void onEventCallBack(FightStartEvent& e) override;
    int piority() const override { return 4; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    // The group its hero power strengthens.
    static constexpr int kFireGroup = 3;
};

}  // namespace server
