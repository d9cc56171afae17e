/*
 * On the board it weakens attacks by burning cards at the cost of their flame; as a hero it
 * answers a lost fight by lighting one opponent cell.
 */
#include "server/cards/The_Xun.h"

#include "server/GamingBoard.h"
#include "server/ServerGrid.h"
#include "server/buffs/Buff.h"
#include "server/terrain/server/SE_FireLand.h"

namespace server {

void The_Xun::onEventCallBack(MinorDamagedByMinorEvent& e) {
    Minor* damager = e.getDamager();
    // Attacks of 1 or less pass untouched, so no flame is spent where nothing would be reduced.
    if (e.getMinor() != this || e.getType() != DamageType::Attack || e.getDamage() <= 1 || !damager) return;
    buffs::Buff* flame = buffs::Buff::of(damager->getBuff("Flame"));
    if (!flame) return;
    triggered();
    flame->clearBuff();
    e.setDamage(1);
}

void The_Xun::onEventCallBack(FightFinishEvent& e) {
    // Winner 1 stands for red and -1 for the other side; any other value is no loss.
    const bool lost = (e.getWinner() == 1 && !isRed) || (e.getWinner() == -1 && isRed);
    GamingBoard* b = board();
    if (!lost || !b) return;
    // The walk repeats until one cell is lit, and ends early only when a whole pass finds every
    // cell burning already.
    for (;;) {
        bool anyFree = false;
        for (ServerGrid* cell : b->getOneSideGirds(!isRed)) {
            if (dynamic_cast<server::SE_FireLand*>(cell->getEnvironment())) continue;
            anyFree = true;
            const double r = drawReal();
            // A draw of 0.8 lights an unlocked cell but not a locked one, which needs more than
            // 0.95.
            if (r > (cell->getIsEnabled() ? kUnlockedAbove : kLockedAbove)) {
                auto land = std::make_unique<server::SE_FireLand>();
                cell->setEnvironment(std::move(land));
                return;
            }
        }
        if (!anyFree) return;
    }
}

}  // namespace server
