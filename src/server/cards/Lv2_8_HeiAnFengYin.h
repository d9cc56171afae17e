#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 黑暗封印: its skill takes all the opponent's health and claims the game; standing alone after its turn
// hands the fight to the opponent.
class Lv2_8_HeiAnFengYin : public BattleCard, public ActionListener<MinorActionFinishEvent> {
  public:
    int A_cardID() const override { return 68; }
    void C_useSkill() override;
    void onEnable() override { listen<MinorActionFinishEvent>(this); }
    void onEventCallBack(MinorActionFinishEvent& e) override;
    int piority() const override { return -3; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    static constexpr int kSealPiority = 10;
    static constexpr int kAlonePiority = 4;
};

}  // namespace server
