/*
 * Answers each request for this bonus with a null pointer.
 */
#include "server/Buff.h"

namespace server {

std::shared_ptr<Buff> makePassPowerBonus(GameController&) { return nullptr; }

}  // namespace server
