/*
 * Appends one new ShelterBuff, so each filled list has its own.
 */
#include "server/terrain/SE_Shelter.h"

#include "server/terrain/SE_Shelter.ShelterBuff.h"

void SE_Shelter::initBuff(std::vector<std::shared_ptr<server::Buff>>& list) {
    list.push_back(std::make_shared<ShelterBuff>());
}
