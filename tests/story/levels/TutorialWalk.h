#pragma once
// One battle of a story level with a fixed deck, on the server tests' harness: the level's opponent
// record and real rule pack against a player who does what the level's in-battle tutorial asks. The
// player follows the level file's overlay script: it keeps which parts of the battle screen the main-
// thread steps have shown (the ready area, the skill icon, the detail window's heal, sell and protect
// buttons), and at each wait it acts to meet it with the controls shown (a card on (1, 1), a tap on the
// detail window, protection on or off, coins brought to a value by buying, healing or selling, a heal to
// a given health, the ready button). A wait counts only the messages that arrive after the burst in
// which the one before it was met, as the overlay arms a wait only after the lines before it. Once the
// script reaches its game-end step the player plays on freely (the controls shown) until the game ends.
// A wait it cannot meet with what is shown, while the game goes on, is a stuck tutorial.

#include <cstdint>
#include <memory>
#include <string>

#include "MatchHarness.h"
#include "ShippedMatch.h"
#include "story/levels/LevelData.h"

namespace server {
class GamePacks;
}

namespace storytest {

struct WalkOutcome {
    bool ended = false;           // the game reached its final result
    bool won = false;             // ... and the player won it
    bool gameEndReached = false;  // every wait before the game-end step was met
    int rounds = 0;
    int waits = 0, waitsMet = 0;  // of the battle script's message waits (window events are taps)
    int waitsMetByOpponent = 0;   // met by a message about the opponent's card or cell, not the player's
    std::string stuck;            // the wait that could not be met and why (empty when none)
    std::string trail;            // what the player did, one letter a request (for failure messages)
};

struct WalkOptions {
    uint64_t seed = 1;
    bool transcript = true;  // the harness keeps every message (the benchmark turns it off)
    int maxRounds = 60;
};

// Plays one battle of `level` with `pack` (a new pack of the level's class). `numbers` are the shipped
// prices and health the player reads.
WalkOutcome walkTutorial(const LevelData& level, std::shared_ptr<server::GamePacks> pack,
                         const cardtest::ShippedNumbers& numbers, const WalkOptions& options = {});

}  // namespace storytest
