/*
 * Rewrites the target in its allies' action events, so that their normal attacks follow its own
 * target.
 */
#include "server/cards/IV_GuangMingZhiHuiGuan.h"

namespace server {

void IV_GuangMingZhiHuiGuan::onEventCallBack(MinorActionEvent& e) {
    Minor* m = e.getMinor();
    // Skill actions keep the target they had.
    if (m == this || !sameSide(m) || e.isUseSkill()) return;
    triggered();
    e.setTarget(targetOf());
}

void IV_GuangMingZhiHuiGuan::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.1f, Env(cell)}});
}

}  // namespace server
