#pragma once
// What a match takes from outside: its clock, where its background work runs, its card classes, card
// rows and terrain, and the seed from which all its random streams are drawn. Defaults serve the game.

#include <cstdint>
#include <memory>

#include "engine/Clock.h"

namespace server {

class CardRegistry;
class CardRows;
class TaskRunner;
class TerrainCatalog;

struct MatchServices {
    std::shared_ptr<engine::Clock> clock;             // default: the process clock
    std::shared_ptr<TaskRunner> tasks;                // default: one background thread per item
    std::shared_ptr<const CardRegistry> cards;        // default: the game's card classes
    std::shared_ptr<const CardRows> rows;             // default: the card database
    std::shared_ptr<const TerrainCatalog> terrain;    // default: the game's terrain classes and rows
    uint64_t seed = 0;                                // 0: drawn from the time
    bool logTraffic = true;                           // the traffic lines in the log

    // Fills every unset member with its default.
    MatchServices withDefaults() const;
};

}  // namespace server
