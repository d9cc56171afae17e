#pragma once
// The power of annihilation that V_YanMieZhiShen gains at each use of its skill: it changes nothing
// itself (the card counts its black holes), survives fights and never merges, so each one is a buff
// of its own.

#include "server/buffs/Buff.h"
#include "server/cards/V_YanMieZhiShen.h"

namespace server {

class V_YanMieZhiShen::BlackHole final : public buffs::Buff {
  public:
    BlackHole();
    std::string name() const override { return "BlackHole"; }
    std::string display() const override { return "湮灭之力"; }
    std::string description() const override { return "技能伤害+1"; }

  protected:
    void onBuffEnable() override {}
    void onBuffDisable() override {}
};

}  // namespace server
