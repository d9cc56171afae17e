/*
 * The skill draws random allies until one fits and sets its cooldown to 0.
 */
#include "server/cards/Lv2_6_LingHunLieYan.h"

namespace server {

void Lv2_6_LingHunLieYan::C_useSkill() {
    for (int i = 0; i < kDraws; ++i) {
        Minor* pick = randomAlly();
        // Itself and cards without a skill cycle use up a draw, so after kDraws misses the skill
        // ends without effect.
        if (!pick || pick == this || pick->getMaxCooldown() <= 0) continue;
        affect(pick);
        pick->SetCooldown(0);
        return;
    }
}

void Lv2_6_LingHunLieYan::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{0.5f, Skill(cell)}, {1, Action(cell)}, {0.5f, Power()}});
}

}  // namespace server
