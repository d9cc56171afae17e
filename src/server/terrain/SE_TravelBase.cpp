/*
 * ShelterBuff here resolves to SE_TravelBase's own nested class, not to the one in SE_Shelter.
 */
#include "server/terrain/SE_TravelBase.h"

#include "server/terrain/SE_TravelBase.ShelterBuff.h"

void SE_TravelBase::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<ShelterBuff>());
}
