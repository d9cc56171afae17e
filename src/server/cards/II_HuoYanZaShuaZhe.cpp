/*
 * Chooses random enemies first, then damages each one and sets it burning.
 */
#include "server/cards/II_HuoYanZaShuaZhe.h"

#include <algorithm>

#include "server/buffs/Flame.h"

namespace server {

void II_HuoYanZaShuaZhe::C_useSkill() {
    // This is the number of picks, not of victims: a repeated pick is dropped without a redraw.
    const int k = draw(3);
    std::vector<Minor*> chosen;
    for (int i = 0; i < k; ++i) {
        Minor* m = pick(enemies());
        if (m && std::find(chosen.begin(), chosen.end(), m) == chosen.end()) chosen.push_back(m);
    }
    // All victims are settled before the first damage, so a death cannot alter the picks.
    affect(chosen);
    for (Minor* m : chosen) {
        skillDamage(m, 1);
        give(m, std::make_shared<Flame>(2, BuffTag::Negative));
    }
}

void II_HuoYanZaShuaZhe::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Power()}, {0.5f, Env(cell)}, {0.6f, Action(cell)}});
}

}  // namespace server
