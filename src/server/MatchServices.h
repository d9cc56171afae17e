#pragma once
// What a match takes from outside: its clock, where its background work runs, its card classes, card
// rows and terrain, and the seed from which all its random streams are drawn. Defaults serve the game.

#include <cstdint>
#include <memory>

#include "engine/Clock.h"

class PulseTimer;

namespace server {

class CardRegistry;
class CardRows;
class TaskRunner;
class TerrainCatalog;

struct MatchServices {
    std::shared_ptr<engine::Clock> clock;           // default: the process clock
    std::shared_ptr<TaskRunner> tasks;              // default: one background thread per item
    std::shared_ptr<const CardRegistry> cards;      // default: the game's card classes
    std::shared_ptr<const CardRows> rows;           // default: the card database
    std::shared_ptr<const TerrainCatalog> terrain;  // default: the game's terrain classes and rows
    // The once-a-second pulse of the loader's time limit. Default: the process's pulse for a match
    // on the process clock; none for a match given a clock of its own (a test then drives the
    // limit through GameLoader::pulse).
    std::shared_ptr<PulseTimer> pulses;
    uint64_t seed = 0;       // 0: drawn from the time
    bool logTraffic = true;  // the traffic lines in the log

    // Fills every unset member with its default.
    MatchServices withDefaults() const;
};

}  // namespace server
