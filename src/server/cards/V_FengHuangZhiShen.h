#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 凤凰之神: its skill deals 8 Skill damage to every burning card, its own side's too.
class V_FengHuangZhiShen : public BattleCard {
  public:
    int A_cardID() const override { return 29; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
