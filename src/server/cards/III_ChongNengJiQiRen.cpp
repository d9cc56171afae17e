/*
 * Raises the power of an ally whose turn has just finished.
 */
#include "server/cards/III_ChongNengJiQiRen.h"

namespace server {

void III_ChongNengJiQiRen::onEventCallBack(MinorActionFinishEvent& e) {
    Minor* m = e.getMinor();
    // The first test leaves out the card's own turns, the second those of enemies.
    if (m == this || !sameSide(m)) return;
    triggered();
    m->ChangePower(1);
}

void III_ChongNengJiQiRen::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.5f, Power()}, {0.5f, Safety(cell)}});
}

}  // namespace server
