#pragma once
// What a match takes from outside: its clock, where its background work runs, its card classes, card
// rows and terrain, the fight's pass bonus, and the seed from which all its random streams are drawn.
// The rules server fills in the defaults it owns (withDefaults); the game's content (card classes,
// terrain, pass bonus) comes from the library above it: server::gameServices (server/game).

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Clock.h"

class PulseTimer;

namespace server {

class Buff;
class CardRegistry;
class CardRows;
class GameController;
class TaskRunner;
class TerrainCatalog;

struct MatchServices {
    std::shared_ptr<engine::Clock> clock;           // default: the process clock
    std::shared_ptr<TaskRunner> tasks;              // default: the process's pool
    std::shared_ptr<const CardRegistry> cards;      // required (the game's: server::gameServices)
    std::shared_ptr<const CardRows> rows;           // default: the card database
    std::shared_ptr<const TerrainCatalog> terrain;  // none: only packs lay terrain (GamingBoard::addGrid)
    // The buff every board card gets on every fifth pass of a fight; none: no bonus.
    std::function<std::shared_ptr<Buff>(GameController&)> passBonus;
    // The once-a-second pulse of the loader's time limit. Default: the process's pulse for a match
    // on the process clock; none for a match given a clock of its own (a test then drives the
    // limit through GameLoader::pulse).
    std::shared_ptr<PulseTimer> pulses;
    uint64_t seed = 0;       // 0: drawn from the time
    bool logTraffic = true;  // the traffic lines in the log

    // Fills the clock, tasks, rows, pulses and seed when unset; throws std::invalid_argument without
    // card classes.
    MatchServices withDefaults() const;
};

}  // namespace server
