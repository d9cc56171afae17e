/*
 * The skill asks the card pool to put two named cards into its own side's deck, and does nothing
 * without a pool.
 */
#include "server/cards/The_Elin.h"

#include "server/ServerDeckPool.h"

namespace server {

void The_Elin::C_useSkill() {
    if (!controller || !controller->minorPool) return;
    controller->minorPool->CreateCardIntoDeck(isRed,
                                              {"The_Elin_YueGuangMoDian", "The_Elin_ShengGuangMoDian"});
}

}  // namespace server
