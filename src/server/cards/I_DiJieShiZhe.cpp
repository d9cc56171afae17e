/*
 * Strengthens a random ally through two separate listeners, one registered by onEnable and one by
 * InitUserSkill.
 */
#include "server/cards/I_DiJieShiZhe.h"

namespace server {

void I_DiJieShiZhe::onEventCallBack(FightStartEvent&) {
    // Only this handler requires the card to be on the board.
    if (m_statu != MinorStatus::ChessBoard) return;
    Minor* ally = pick(allies());
    if (!ally) return;
    affect(ally);
    powerForFight(ally, 1);
    healthForFight(ally, 1);
}

void I_DiJieShiZhe::onEventCallBack(FightFinishEvent&) {
    Minor* ally = randomAlly();
    if (!ally) return;
    // The last argument makes the gain permanent; the fight-start calls leave it out.
    powerForFight(ally, 1, true);
    healthForFight(ally, 1, true);
}

void I_DiJieShiZhe::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.1f, 1}, {0.2f, Safety(cell)}});
}

}  // namespace server
