/*
 * Its own action events are redirected to randomEnemy() before they play out, while its skill
 * permanently strengthens it; placement is worth a flat 1 on any cell.
 */
#include "server/cards/Lv1_5_HeiAnFengBao.h"

namespace server {

void Lv1_5_HeiAnFengBao::onEventCallBack(MinorActionEvent& e) {
    if (e.getMinor() == this) e.setTarget(randomEnemy());
}

void Lv1_5_HeiAnFengBao::C_useSkill() {
    powerForFight(this, 1, true);
}

void Lv1_5_HeiAnFengBao::CalWorthDegree(ServerGrid*, std::vector<worth>& terms) {
    setTerms(terms, {{1, 1}});
}

}  // namespace server
