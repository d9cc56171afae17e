#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 禁锢灵魂: the first damage aimed at it is cancelled, and it gains +2 power for good.
class I_JinGuLingHun : public BattleCard, public ActionListener<MinorDamagedEvent> {
public:
    int A_cardID() const override { return 11; }
    void C_useSkill() override {}
    // Every damage reaches the plain damage list, so the card hears each hit once.
    void onEnable() override { listen<MinorDamagedEvent>(this); }
    void onEventCallBack(MinorDamagedEvent& e) override;
    int piority() const override { return 1; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    bool spent() const { return kd; }

private:
    // The one-time protection has been used.
    bool kd = false;
};

}  // namespace server
