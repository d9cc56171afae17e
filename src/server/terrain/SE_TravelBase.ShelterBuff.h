#pragma once
// The travel base's own shelter: the same rule as the shelter's (at most 1 damage at a time).

#include "server/terrain/SE_Shelter.ShelterBuff.h"
#include "server/terrain/SE_TravelBase.h"

class SE_TravelBase::ShelterBuff final : public SE_Shelter::ShelterBuff {};
