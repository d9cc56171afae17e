#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 秩序之神: its skill claims the fight for its side at priority 4.
class V_ZhiXuZhiShen : public BattleCard {
  public:
    int A_cardID() const override { return 39; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    static constexpr int kWinPiority = 4;
};

}  // namespace server
