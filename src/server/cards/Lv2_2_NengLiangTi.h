#pragma once
#include "server/cards/BattleCard.h"
#include "server/cards/CardRef.h"

namespace server {

// 能量体: its skill and its death heal the energy storm that summoned it by 2.
class Lv2_2_NengLiangTi : public BattleCard, public ActionListener<MinorDeathEvent> {
  public:
    int A_cardID() const override { return 62; }
    void C_useSkill() override { healStorm(); }
    void onEnable() override { listen<MinorDeathEvent>(this); }
    void onEventCallBack(MinorDeathEvent& e) override;
    int piority() const override { return 1; }

    // The storm it belongs to (none for a copy made otherwise).
    void linkTo(Minor* storm) { nengliangfengbao.set(storm); }
    // Its storm while that is still in play, else none.
    Minor* storm() const { return nengliangfengbao.get(controller); }

  private:
    void healStorm();
    CardRef nengliangfengbao;
};

}  // namespace server
