/*
 * Gives Flame to the target of its own action when the action event arrives.
 */
#include "server/cards/I_HuoHuaFaZhang.h"

#include "server/buffs/Flame.h"

namespace server {

void I_HuoHuaFaZhang::onEventCallBack(MinorActionEvent& e) {
    // Skill turns count too; a cancelled or targetless action burns nobody.
    if (e.getMinor() != this || e.isCancelled() || !e.getTarget()) return;
    give(e.getTarget(), std::make_shared<Flame>(1, BuffTag::Negative));
}

void I_HuoHuaFaZhang::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.5f, Env(cell)}, {0.6f, Action(cell)}});
}

}  // namespace server
