/*
 * Caps positive damage to its card by listening to MinorDamagedEvent, without testing the damage
 * type.
 */
#pragma once
// Its card takes at most 1 damage at a time.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_Shelter.h"

// Not final, because SE_TravelBase::ShelterBuff derives from it; a change here can reach that
// terrain too.
class SE_Shelter::ShelterBuff
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::MinorDamagedEvent> {
  public:
    std::string name() const override { return "LightShelter"; }
    std::string display() const override { return "圣光庇护"; }
    std::string description() const override { return "至多受到一点伤害"; }
    void onEventCallBack(server::MinorDamagedEvent& e) override;
    int piority() const override { return 1; }
};
