#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 湮灭之神: its skill hits every enemy for 1 more than the black holes it carries, then it gains one more.
class V_YanMieZhiShen : public BattleCard {
  public:
    int A_cardID() const override { return 40; }
    class BlackHole;
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
    // The black holes it carries.
    int blackHoles() const;
};

}  // namespace server
