/*
 * The skill strikes the weakest other card on either side and goes on while its hits kill. The
 * death listener sets continuing during skillDamage, and the loop reads it right after.
 */
#include "server/cards/V_LingHunXueJia.h"

#include <algorithm>

namespace server {

void V_LingHunXueJia::onEventCallBack(MinorDeathEvent& e) {
    if (e.getKiller() == this) continuing = true;
}

void V_LingHunXueJia::C_useSkill() {
    ms = everyCard();
    ms.erase(std::remove(ms.begin(), ms.end(), static_cast<Minor*>(this)), ms.end());
    do {
        ++dmg;
        // Cleared before each hit, so only a kill by this hit allows another pass.
        continuing = false;
        if (ms.empty()) break;
        Minor* choice = ms.front();
        for (size_t i = 1; i < ms.size(); ++i) {
            Minor* m = ms[i];
            const int h = m->getcurrentHealth(), best = choice->getcurrentHealth();
            // Lower positive health wins; on a tie a draw of 51 or more switches to the later
            // card.
            if ((h > 0 && h < best) || (h == best && draw(100) >= 51)) choice = m;
        }
        // A struck card leaves the list, so none is hit twice and the chain must end.
        ms.erase(std::find(ms.begin(), ms.end(), choice));
        affect(choice);
        skillDamage(choice, dmg);
    } while (continuing);
    ms.clear();
}

void V_LingHunXueJia::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    // Integer division makes 5 enemies against 1 ally give 1, and a gap of 3 give 0.
    const int lead = (static_cast<int>(enemies().size()) - static_cast<int>(allies().size())) / 4;
    setTerms(terms, {{0.2f, Power()},
                     {0.9f, Action(cell)},
                     {0.6f, static_cast<float>(std::min(lead, 1))},
                     {1, Skill(cell)}});
}

}  // namespace server
