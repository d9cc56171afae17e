#pragma once
// At each fight start its card is given +1 maximum health (a new health change each time). No
// terrain of the catalogue gives it; rule packs and cards may.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"

namespace server {

class GrrenLakeBuff final : public server::buffs::ListeningBuff<EnviornmentBuff, FightStartEvent> {
  public:
    std::string name() const override { return "荷塘"; }
    std::string description() const override { return "战斗阶段获得+1生命"; }
    void onEventCallBack(FightStartEvent& e) override;
    int piority() const override { return -2; }
};

}  // namespace server
