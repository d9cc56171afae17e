#include "server/buffs/PowerChange.h"

#include "server/Minor.h"

namespace server {

void PowerChange::change(Minor& card, int delta) {
    card.ChangePower(delta);
}

// The fight loop's bonus of every fifth pass: +1 power, locked, until the fight ends.
std::shared_ptr<server::Buff> makePassPowerBonus(GameController&) {
    return std::make_shared<PowerChange>(1, BuffTag::Locked);
}

}  // namespace server
