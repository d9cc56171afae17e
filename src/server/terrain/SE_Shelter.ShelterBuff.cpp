/*
 * Sets positive damage to exactly 1: 7 becomes 1, 0 stays 0.
 */
#include "server/terrain/SE_Shelter.ShelterBuff.h"

#include "server/Minor.h"

void SE_Shelter::ShelterBuff::onEventCallBack(server::MinorDamagedEvent& e) {
    if (aboutOwner(e) && e.getDamage() > 0) e.setDamage(1);
}
