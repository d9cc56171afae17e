/*
 * Heals each ally by maximum minus current health, so 12 of 30 gets 18.
 */
#include "server/cards/The_Elin_ShengGuangMoDian.h"

namespace server {

void The_Elin_ShengGuangMoDian::C_useSkill() {
    for (Minor* ally : allies()) ally->Heal(ally->getmaxHealth() - ally->getcurrentHealth());
}

}  // namespace server
