/*
 * Fills in only what the caller left unset, so a match can bring its own cards, terrain or pass
 * bonus.
 */
#include "server/game/GameServices.h"

#include "server/CardRegistry.h"
#include "server/buffs/PowerChange.h"
#include "server/terrain/TerrainRegistry.h"

namespace server {

MatchServices gameServices(MatchServices s) {
    if (!s.cards) s.cards = CardRegistry::game();
    if (!s.terrain) s.terrain = TerrainRegistry::game();
    if (!s.passBonus) s.passBonus = makePassPowerBonus;
    return s;
}

}  // namespace server
