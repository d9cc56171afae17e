/*
 * Claims the win for the card's own side through the fight's action controller; without one the
 * skill has no effect.
 */
#include "server/cards/V_ZhiXuZhiShen.h"

#include "server/ActionController.h"

namespace server {

void V_ZhiXuZhiShen::C_useSkill() {
    if (controller && controller->actionController)
        controller->actionController->set_winner(isRed, kWinPiority);
}

void V_ZhiXuZhiShen::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.8f, Safety(cell)}, {0.4f, 1}});
}

}  // namespace server
