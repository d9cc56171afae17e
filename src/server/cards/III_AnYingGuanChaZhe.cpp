/*
 * Answers each enemy's finished turn with 1 skill damage, and rates cells partly by how many
 * enemies there are.
 */
#include "server/cards/III_AnYingGuanChaZhe.h"

#include <algorithm>

namespace server {

void III_AnYingGuanChaZhe::onEventCallBack(MinorActionFinishEvent& e) {
    Minor* m = e.getMinor();
    if (!m || sameSide(m)) return;
    affect(m);
    skillDamage(m, 1);
}

void III_AnYingGuanChaZhe::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    // Integer division makes this a switch: 4 enemies give 0, 5 give 1, and 12 give 2, capped to
    // 1.
    const int many = std::min(static_cast<int>(enemies().size()) / 5, 1);
    setTerms(terms,
             {{0.2f, Power()}, {0.2f, Env(cell)}, {1, Safety(cell)}, {0.7f, static_cast<float>(many)}});
}

}  // namespace server
