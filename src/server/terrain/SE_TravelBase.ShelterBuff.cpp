/*
 * Listens for damage while the buff is enabled, and turns positive damage to its card into 1.
 */
#include "server/terrain/SE_TravelBase.ShelterBuff.h"

#include "server/Minor.h"

void SE_TravelBase::ShelterBuff::onBuffEnable() {
    listen<server::MinorDamagedEvent>(this);
}

void SE_TravelBase::ShelterBuff::onBuffDisable() {
    unlisten<server::MinorDamagedEvent>(this);
}

void SE_TravelBase::ShelterBuff::onEventCallBack(server::MinorDamagedEvent& e) {
    if (aboutOwner(e) && e.getDamage() > 0) e.setDamage(1);
}
