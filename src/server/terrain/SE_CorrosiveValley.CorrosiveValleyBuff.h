#pragma once
// Damage to its card from a card is doubled; when the card dies its side gains 1 coin.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_CorrosiveValley.h"

class SE_CorrosiveValley::CorrosiveValleyBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::MinorDamagedByMinorEvent,
                                          server::MinorDeathEvent> {
  public:
    std::string name() const override { return "CorrosiveValleyBuff"; }
    std::string display() const override { return "腐蚀"; }
    std::string description() const override { return "收到伤害翻倍，死亡时获得1星币"; }
    void onEventCallBack(server::MinorDamagedByMinorEvent& e) override;
    void onEventCallBack(server::MinorDeathEvent& e) override;
    int piority() const override { return 1; }
};
