#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 艾琳-永恒之光: its skill adds the two tomes to its side's deck; as a hero it gives 5 coins, three times.
class Lv1_6_Elin : public BattleCard {
  public:
    int A_cardID() const override { return 59; }
    void C_useSkill() override;
    bool TriggerUserSkill(int useTime, Minor* target) override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override {
        Minor::CalWorthDegree(cell, terms);
    }

    static constexpr int kHeroUses = 3;
    static constexpr int kHeroCoins = 5;
};

}  // namespace server
