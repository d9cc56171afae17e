/*
 * The skill draws once for each opponent cell, lays fire where the draw is high enough, and turns
 * the number of cells lit into power.
 */
#include "server/cards/Lv2_4_HuoYanHeXin.h"

#include "server/GamingBoard.h"
#include "server/ServerGrid.h"
#include "server/terrain/server/SE_FireLand.h"

namespace server {

void Lv2_4_HuoYanHeXin::C_useSkill() {
    GamingBoard* b = board();
    if (!b) return;
    int changed = 0;
    for (ServerGrid* cell : b->getOneSideGirds(!isRed)) {
        // Draws of 0.7, 0.4 and 0.9 light two cells, as 0.4 itself fails, and give 2 power.
        if (drawReal() <= kBurnAbove) continue;
        cell->setEnvironment(std::make_unique<server::SE_FireLand>());
        ++changed;
    }
    powerForFight(this, changed);
}

void Lv2_4_HuoYanHeXin::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, 1}, {0.1f, Action(cell)}});
}

}  // namespace server
