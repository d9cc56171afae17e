#pragma once
// The game's own content for a match, above the rules server and its buffs, terrain and cards: the
// game's card classes, its terrain (classes and rows) and the fight's bonus of every fifth pass.

#include "server/MatchServices.h"

namespace server {

// services with every unset member of the game's content filled in (the rest stays for
// MatchServices::withDefaults).
MatchServices gameServices(MatchServices services = {});

}  // namespace server
