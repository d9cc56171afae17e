/*
 * The skill puts two named cards into the deck of its own side, while the hero use pays coins.
 */
#include "server/cards/Lv1_6_Elin.h"

#include "server/ServerDeckPool.h"

namespace server {

void Lv1_6_Elin::C_useSkill() {
    if (controller && controller->minorPool)
        controller->minorPool->CreateCardIntoDeck(isRed,
                                                  {"The_Elin_YueGuangMoDian", "The_Elin_ShengGuangMoDian"});
}

bool Lv1_6_Elin::TriggerUserSkill(int useTime, Minor*) {
    // A use that withinUses refuses pays nothing and reports false.
    if (!withinUses(useTime, kHeroUses)) return false;
    gainCoins(kHeroCoins);
    return true;
}

}  // namespace server
